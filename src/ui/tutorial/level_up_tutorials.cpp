/*
 * Queues the tutorial steps that a newly reached level opens. The steps are not run on the spot:
 * each goes to the waitlist under the board scene's name, as an event to raise or a modal to open.
 * Only the pan and zoom locks are released at once.
 */
#include "ui/tutorial/level_up_tutorials.h"

#include "board/item_manager.h"
#include "board/touch_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/waitlist/waitlist_monitor.h"
#include "orders/seams/drawer_calls.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace level_up_tutorials {

namespace {

constexpr const char* kSceneName = "MergeBoardScene";
constexpr std::int64_t kCaptionDelay = 3000;  // milliseconds
constexpr std::int64_t kCowShedDelay = 1000;  // milliseconds
constexpr std::int64_t kEventWait = 2;        // seconds past the start time

// The two times differ in kind: startTime is a point in game time in milliseconds, so callers add
// their delay to now, while wait is a length in seconds.
void WaitListed(std::function<void()> action, std::int64_t startTime = 0, std::int64_t wait = 0) {
    WaitlistMonitor::Instance()->AddNewWaitlist(std::move(action), WaitlistType::None, kSceneName, startTime, wait,
                                                true, Priority::NORMAL);
}

template <class E>
void Raise(const E& event) {
    EventMonitor::Instance()->TriggerEvent(event);
}

}  // namespace

void CheckForTutorials(std::int32_t level) {
    UserMonitor& users = *UserMonitor::Instance();
    const UserData* user = users.GetUser();
    if (!user || level != users.GetCurrentLevel() || user->activeTasks.empty()) return;
    const std::int64_t now = WaitlistMonitor::GameTimeMillis();
    if (level == 2) {
        WaitListed([] { Raise(events::BringAllCustomers); });
        WaitListed([] { ModalMonitor::Instance()->OpenCaptionsModal("MultipleOrders"); }, now + kCaptionDelay);
        TouchMonitor::State().forcePanLock = false;
        TouchMonitor::State().forceZoomLock = false;
    }
    // A user whose unlocked items already hold this entry gets no install step.
    if (level == 3 && !user->unlockedItems.count("36-1"))
        WaitListed([] { Raise(events::CowShedInstall); }, now + kCowShedDelay, kEventWait);
    // The truck's level comes from a call and may equal one of the fixed levels. The tests are
    // therefore separate, not an else chain, and both steps are queued when they meet.
    if (level == drawer_calls::TruckUnlockLevel())
        WaitListed(
            [] {
                EventDataBool on;
                on.value = true;
                EventMonitor::Instance()->TriggerEvent(events::StartUnlockingTruck, on);
            },
            0, kEventWait);
    if (level == 5 && ItemManager::Instance()->GetBuildingCount(2, 1) == 0)
        WaitListed([] { Raise(events::SchoolInstall); });
}

}  // namespace level_up_tutorials
