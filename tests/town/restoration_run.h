#pragma once
// The board scene with the town's decorations and the delivery truck: the orders drawer to complete orders from,
// the town and the truck to look at, and their objects found on the screen for touches.
#include <string>
#include <vector>

#include "core/modals/modal_monitor.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "orders/drawer_run.h"
#include "town/restoration/town.h"
#include "town/truck/truck.h"

class RestorationRun : public DrawerRun {
public:
    explicit RestorationRun(const std::string& name, std::int32_t level = 4, bool truckUnlocked = true)
        : DrawerRun("town-" + name, level, truckUnlocked) {}

    // Opens the scene with the wait-list running, as it runs once the start-up is over.
    void Open() {
        DrawerRun::Open();
        WaitlistMonitor::Instance()->Resume();
    }
    void OpenSaved() {
        DrawerRun::OpenSaved();
        WaitlistMonitor::Instance()->Resume();
    }

    Town& TheTown() { return *World().FindByName("Town")->Get<Town>(); }
    Truck& TheTruck() { return *World().FindWithTag(Truck::kTag)->Get<Truck>(); }
    FixingAnim& Decoration(std::int32_t batch) { return *TheTown().Decoration(TaskID{batch, 1}); }

    static bool Shown(const std::vector<engine::Handle<engine::SpriteRenderer>>& pictures) {
        if (pictures.empty()) return false;
        for (const auto& p : pictures)
            if (!p || !p->object().ActiveInHierarchy()) return false;
        return true;
    }
    static bool Hidden(const std::vector<engine::Handle<engine::SpriteRenderer>>& pictures) {
        for (const auto& p : pictures)
            if (p && p->object().ActiveInHierarchy()) return false;
        return true;
    }
    // What a decoration shows: "fixed", "ruined" or "none".
    static std::string Look(const FixingAnim& d) {
        if (Shown(d.fixedObjects) && Hidden(d.ruinedObjects)) return "fixed";
        if (Shown(d.ruinedObjects) && Hidden(d.fixedObjects)) return "ruined";
        if (Hidden(d.fixedObjects) && Hidden(d.ruinedObjects)) return "none";
        return "mixed";
    }
    static bool Bobbing(const FixingAnim& d) { return d.taskNotifIcon && d.taskNotifIcon->ActiveSelf(); }

    // Puts the camera over a world point and taps it there.
    void TapWorld(glm::vec3 at, float size = 4.0f) {
        TouchMonitor::SetCam(at.x, at.y, size);
        H().Frames(3);
        H().Tap(Screen(at));
    }
    void TapTruck() { TapWorld(TheTruck().transform().Position() + glm::vec3(0.0f, 0.6f, 0.0f)); }
    // Dismisses whatever dialog stands open (the story's captions), as a player would tap through it.
    void CloseModals() {
        for (int i = 0; i < 8 && ModalMonitor::Instance()->IsModalOpen(); ++i) {
            ModalMonitor::Instance()->CloseTopModal();
            H().Advance(0.5);
        }
    }
};
