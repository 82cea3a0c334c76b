#pragma once
// The board scene opened with the orders drawer on its interface: a player at a chosen level with the truck
// repaired or not, the orders the test lays out and items on the board. Finds the drawer, its cards and the truck
// button, taps them where they are on the screen, and reads the toasts.
#include <string>
#include <vector>

#include "core/task_id.h"
#include "engine/ui/label.h"
#include "orders/task_drawer_button.h"
#include "orders/task_drawer_option.h"
#include "orders/task_list_drawer.h"
#include "orders/task_monitor.h"
#include "support/board_run.h"
#include "support/past_tutorial.h"

class DrawerRun : public BoardRun {
public:
    explicit DrawerRun(const std::string& name, std::int32_t level = 4, bool truckUnlocked = true,
                       glm::ivec2 screen = {1140, 640})
        : BoardRun("drawer-" + name, screen) {
        UserMonitor& users = *UserMonitor::Instance();
        User().xp = level > 1 ? users.GetMaxXpForLevel(level - 1) : 0;
        User().truckUnlocked = truckUnlocked;
        PastTheTutorial();
    }

    // The scene shows the button from the truck's level on; it is there, hidden, below it.
    TaskDrawerButton& Button() {
        return *World().FindByName("MergeBoardScene")->Get<MergeBoardScene>()->truckButton->Get<TaskDrawerButton>();
    }
    TaskListDrawer& Drawer() { return *Button().taskListDrawer; }
    std::vector<TaskDrawerOption*> Cards() { return Drawer().Cards(); }
    TaskDrawerOption* CardOf(const TaskID& key) {
        for (TaskDrawerOption* card : Cards())
            if (card->taskID == key) return card;
        return nullptr;
    }
    std::vector<TaskID> CardKeys() {
        std::vector<TaskID> keys;
        for (TaskDrawerOption* card : Cards()) keys.push_back(card->taskID);
        return keys;
    }
    bool MarkShown(const TaskDrawerOption& card, std::size_t slot) { return card.availableIcons[slot]->ActiveSelf(); }
    bool Usable(const TaskDrawerOption& card) { return !card.button->grey; }

    // The middle of an interface object on the screen (a screen canvas draws in pixels).
    glm::vec2 Centre(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        return (glm::vec2(a) + glm::vec2(b)) * 0.5f;
    }
    void TapTruckButton() { H().Tap(Centre(Button().object())); }
    void TapDeliver(const TaskDrawerOption& card) { H().Tap(Centre(card.button->object())); }
    // Opens the drawer by its button and waits for its slide.
    void OpenDrawer() {
        TapTruckButton();
        H().Advance(0.5);
    }

    // Whether a toast (or any shown text) reads `text`.
    bool Showing(const std::string& text) {
        std::vector<engine::Label*> labels;
        for (const auto& root : World().Roots()) root->GetAllInChildren(labels);
        for (engine::Label* label : labels)
            if (label->text == text) return true;
        return false;
    }
};
