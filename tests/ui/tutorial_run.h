#pragma once
// The board scene with its tutorial on a simulated clock, and a player who does only what the finger and the
// captions ask, by touches.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/modals/modal_monitor.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/ui/event_system.h"
#include "orders/task_monitor.h"
#include "support/board_run.h"
#include "ui/tutorial/tutorial.h"

class TutorialRun {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit TutorialRun(const std::string& name, glm::ivec2 screen = {1140, 640})
        : run_(std::make_unique<BoardRun>(name, screen)) {
        FreshOrders();
        User().energy = UserData::Shared().defaultMaxEnergy;  // as the server gives a new player
    }

    BoardRun& Board() { return *run_; }
    app::Harness& H() { return run_->H(); }
    UserData& User() { return run_->User(); }
    void Seconds(double s) { H().Advance(s); }
    // Opens the scene from the player state laid out, with the wait-list running as after the start-up.
    void Open() {
        run_->Open();
        WaitlistMonitor::Instance()->Resume();
    }

    // Opens the scene as for a new player, who has no saved game yet: the scene lays out the first board.
    void OpenFresh() {
        run_->World().LoadSceneNow(MergeBoardScene::kSceneName);
        H().Frames(3);
        WaitlistMonitor::Instance()->Resume();
    }

    // A new player's orders: the first batch.
    void FreshOrders() {
        User().activeTasks.clear();
        for (std::int32_t task = 1; task <= 3; ++task) User().activeTasks.push_back(TaskID{1, task, false});
    }
    // Orders past the opening's, so that no opening step comes in the way.
    void LaterOrders() {
        User().activeTasks.clear();
        User().activeTasks.push_back(TaskID{4, 1, false});
    }
    void SetLevel(std::int32_t level) {
        const auto& levels = UserMonitor::Instance()->levelConfig->levels;
        User().xp = level <= 1 ? 0 : levels[static_cast<size_t>(level - 2)].maxXp;
    }

    template <class T>
    T& Find() {
        for (const auto& root : run_->World().Roots())
            if (T* found = root->GetInChildren<T>(true)) return *found;
        throw std::runtime_error("no such component in the scene");
    }
    Tutorial& Tut() { return Find<Tutorial>(); }
    MergeBoardScene& Scene() { return Find<MergeBoardScene>(); }

    // A screen control's middle, in the touch's pixels.
    static glm::vec2 OnScreen(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        return (glm::vec2(a) + glm::vec2(b)) * 0.5f;
    }
    // The open modal of that name, when it shows.
    engine::Object* OpenModal(const std::string& name) {
        ModalMonitor& modals = *ModalMonitor::Instance();
        return modals.IsModalOpenByName(name) ? modals.GetModal(name) : nullptr;
    }
    bool TapControl(engine::Object* modal, std::string_view path) {
        engine::Object* part = modal ? modal->Find(path) : nullptr;
        if (!part || !part->ActiveInHierarchy()) return false;
        H().Tap(OnScreen(*part));
        return true;
    }
    // The item's picture, where a player's finger goes.
    glm::vec2 PictureOf(const engine::Transform& item) {
        return run_->Screen(item.Position() + glm::vec3(0.0f, BoardRun::kPictureHeight, 0.0f));
    }

private:
    std::unique_ptr<BoardRun> run_;
};
