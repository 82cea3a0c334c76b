/*
 * Decides whether a queued action may run now, refusing at the first condition that fails.
 */
#include "core/waitlist/waitlist.h"

#include "core/modals/modal_monitor.h"
#include "engine/core/world.h"

bool Waitlist::CheckValid(bool) const {
    const std::string& scene = requirement_.sceneName;
    if (!scene.empty() && scene != engine::World::Current().ActiveScene()) return false;
    if (!requirement_.IsTimeReady()) return false;
    if (requirement_.checkNoModal) {
        ModalMonitor* modals = ModalMonitor::Instance();
        // Without a modal monitor no modal counts as open, so the action is not held back.
        if (modals && modals->IsBlockingModalOpen()) return false;
    }
    return !dirty_;
}
