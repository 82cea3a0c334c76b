#include "monkey.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include "board/touch_monitor.h"
#include "core/modals/base_modal.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "runner.h"
#include "ui/tutorial/tutorial.h"

namespace playtest {

namespace {

constexpr int kActionsBetweenChecks = 25;
constexpr double kSettleSeconds = 2.5;  // every slide, flight and punch has ended by then
// The story's captions hear no back key and take two taps a line (the first ends the typing): a long one
// takes many taps.
constexpr int kWayOutTries = 40;
// Every so many checks the monkey looks for the way out of what holds the screen, and, less often, quits and
// starts again (saving and killed by turns) so that save, load and save again are compared as it plays.
constexpr int kChecksBetweenWayOuts = 4;
constexpr int kChecksBetweenRestarts = 10;

bool InputHeld() {
    const TouchMonitor::Shared& s = TouchMonitor::State();
    return s.isTouchPresent || s.isZooming || s.isPanActive || s.draggingItem || s.forcePanLock || s.forceZoomLock;
}

// The control a tutorial mask singles out while it stands, or null when no mask stands. A mask takes every touch
// beside its control, so that control is the only way out of it.
engine::Object* MaskedControl(Runner& run, std::string* which) {
    std::vector<Tutorial*> tutorials;
    for (const auto& root : run.World().Roots()) root->GetAllInChildren(tutorials);
    for (Tutorial* t : tutorials) {
        const TutorialMask* store = t->storeButtonMask.Get();
        if (store && store->object().ActiveInHierarchy()) {
            *which = "the store button";
            return t->storeButton.Get();
        }
        const TutorialMask* truck = t->truckButtonMask.Get();
        if (truck && truck->object().ActiveInHierarchy()) {
            *which = "the truck button";
            return t->truckButton.Get();
        }
    }
    return nullptr;
}

}  // namespace

void FindWayOut(Runner& run) {
    if (!run.OnBoard()) return;
    for (int attempt = 0; attempt < kWayOutTries; ++attempt) {
        run.Wait(1.0);
        BaseModal* modal = run.TopModal();
        std::string which;
        engine::Object* masked = modal ? nullptr : MaskedControl(run, &which);
        if (!modal && !masked && !InputHeld()) return;
        if (masked) {
            // A mask whose control cannot be touched can never be finished.
            const auto at = run.TouchPoint(*masked);
            if (!at) run.Fail("the tutorial mask over " + which + " stands, and its button cannot be touched");
            run.Tap(*at, which + " under the tutorial mask");
            continue;
        }
        if (!modal) {
            // A lock with no modal: a person would tap the ground and wait for it to pass.
            run.Tap({run.Options().screen.x * 0.5f, run.Options().screen.y * 0.5f}, "the middle of the screen");
            run.Wait(5.0);
            continue;
        }
        const auto controls = run.Controls(modal->object());
        if (attempt % 3 == 2 || controls.empty()) {
            run.Back();
        } else {
            const Runner::Control& c = controls[run.Chance()() % controls.size()];
            run.Tap(c.at, "button " + c.object->Name() + " of " + modal->object().Name());
        }
    }
    // The last try may have been the way out: let its modal play its way out before judging.
    run.Wait(kSettleSeconds);
    std::string stillMasked;
    if (!run.TopModal() && !MaskedControl(run, &stillMasked) && !InputHeld()) return;
    if (BaseModal* modal = run.TopModal())
        run.Fail("the modal " + modal->object().Name() + " stays open with no way out");
    std::string which;
    if (MaskedControl(run, &which)) run.Fail("the tutorial mask over " + which + " stays with no way out");
    run.Fail("an input lock stays with no way out");
}

void RunMonkey(Runner& run, double minutes) {
    run.ReachBoard();
    auto& chance = run.Chance();
    const glm::vec2 screen = run.Options().screen;
    auto point = [&] {
        return glm::vec2(std::uniform_real_distribution<float>(0.0f, screen.x)(chance),
                         std::uniform_real_distribution<float>(0.0f, screen.y)(chance));
    };
    int sinceCheck = 0;
    int checks = 0;
    while (run.PlayMinutes() < minutes) {
        const int roll = static_cast<int>(chance() % 1000);
        if (roll < 450) {
            run.Tap(point(), "anywhere");
        } else if (roll < 550) {
            run.DoubleTap(point(), "anywhere");
        } else if (roll < 720) {
            run.Drag(point(), point(), "anywhere", 0.1 + (chance() % 5) * 0.1);
        } else if (roll < 760) {
            const float from = 80.0f + static_cast<float>(chance() % 300);
            const float to = 80.0f + static_cast<float>(chance() % 300);
            run.Pinch(point(), from, to);
        } else if (roll < 800) {
            run.Back();
        } else if (roll < 830) {
            const double away = std::vector<double>{1.0, 20.0, 300.0, 3600.0, 8.0 * 3600.0}[chance() % 5];
            run.Away(away, "the player leaves");
        } else if (roll < 845) {
            run.ClockJump(std::vector<double>{2.0, 45.0, 600.0, 86400.0}[chance() % 4]);
        } else {
            run.Wait(0.2 + (chance() % 30) * 0.2);
        }
        if (!run.OnBoard()) {
            // The game went back to its loading screen (a reload or a lost link): let it come back.
            run.ReachBoard();
        }
        run.CheckLog();
        if (++sinceCheck >= kActionsBetweenChecks) {
            sinceCheck = 0;
            run.Wait(kSettleSeconds);
            run.Check();
            ++checks;
            if (checks % kChecksBetweenWayOuts == 0) FindWayOut(run);
            if (checks % kChecksBetweenRestarts == 0) {
                run.Restart(checks % (2 * kChecksBetweenRestarts) == 0);
                run.Check();
                run.Note(fmt::format("{:.1f} minutes of play, {:.0f} of game time: level {}, batch {}",
                                     run.PlayMinutes(), run.GameMinutes(), run.Level(), run.Batch()));
            }
        }
    }
    run.Wait(kSettleSeconds);
    run.Check();
    FindWayOut(run);
    run.Restart(true);
    run.Check();
}

}  // namespace playtest
