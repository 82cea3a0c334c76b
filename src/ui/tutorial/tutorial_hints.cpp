// Hints outside the scripted order: for a player idle on the board, for a customer or a recipe that lacks wheat
// or milk, and for the animal building's recipe when its wheat is missing during its first use.
#include <climits>

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/touch_monitor.h"
#include "core/modals/modal_monitor.h"
#include "core/tutorial/tutorial_state.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "ui/tutorial/tutorial.h"

namespace {

// Item ids read as chain, then level: these are the second levels of chains 27 and 37, and the two
// values HintsOnMissingItem answers.
constexpr const char* kWheat = "27-2";
constexpr const char* kMilk = "37-2";
constexpr std::int32_t kLastGuidedBatch = 3;
constexpr float kNeedWheatDelay = 0.6f;

// Sets isUI to false so the request is for the finger in the world, not the one on the screen
// canvas.
void StopWorldFinger(Tutorial& tutorial) {
    EventDataDisablePointer off;
    off.isUI = false;
    tutorial.DisablePointer(off);
}

}  // namespace

void Tutorial::OnUserStuck() {
    if (!user || user->activeTasks.empty() || TutorialState::Get().tutorialPlaying || FingerShowing()) return;
    spdlog::info("OnUserStuck is called");
    const std::int32_t level = UserMonitor::Instance()->GetCurrentLevel();
    // Levels 2 and 3 take the target from the waiting customers; at other levels it is the fixed
    // "0-1".
    const std::string target = level == 2 || level == 3 ? GetTaskForHint(level) : "0-1";
    const ItemFamily family = ItemManager::GetFamily(target);
    if (family == ItemFamily::None) {
        spdlog::info("Item family is none");
        return;
    }
    ItemManager& items = *ItemManager::Instance();
    // Counts the wanted level and each one below it. For "27-3" that is 27-3, 27-2 and 27-1, and a
    // single such item on the board means no hint.
    for (std::int32_t l = ItemManager::GetOrderInChain(target); l >= 1; --l)
        if (items.GetItemCount(ItemManager::GetItemID(family, l)) > 0) return;
    const std::string first = ItemManager::GetItemID(family, 1);
    spdlog::info("hint for taskID: {}", first);
    TutorialState& state = TutorialState::Get();
    // A hint still under way always shows its finger by now. With none showing, another step has taken the finger
    // away or the guide found nothing to point at, and it will never end by itself: it starts again.
    if (state.Step(TutorialID::stuckUser)) {
        StopRoutine("guide");
        StopRoutine("producer-guide");
    }
    // Raised before the guide starts and lowered by its callback. Until then
    // ResetUserStuckPointer, HintsOnMissingItem and CowShedUseUtil read this flag to tell that the
    // hint is under way.
    state.SetStep(TutorialID::stuckUser, true);
    GuideToProduceItem(first, 1, [this] {
        TutorialState::Get().SetStep(TutorialID::stuckUser, false);
        StopWorldFinger(*this);
    });
}

// Looks at the first required item of each customer's task and keeps the one lowest in its chain.
// Between 27-3 and 37-2 it answers 37-2; on a tie the customer met first stays, because the
// comparison is strict.
std::string Tutorial::GetTaskForHint(std::int32_t /*currentLevel*/) const {
    std::string kept;
    std::int32_t keptLevel = INT_MAX;
    if (user) {
        for (const auto& [position, customer] : user->npcByWalkInPosition) {
            if (!customer) continue;
            const auto& wanted = TaskMonitor::Instance()->GetRequiredItemsForTaskID(customer->taskID);
            if (wanted.empty()) continue;
            const std::int32_t level = ItemManager::GetOrderInChain(wanted.front());
            if (level < keptLevel) {
                kept = wanted.front();
                keptLevel = level;
            }
        }
    }
    // Without a candidate the id is built from ItemFamily::None, so OnUserStuck tests the family
    // before it walks the chain.
    return ItemManager::GetItemID(kept.empty() ? ItemFamily::None : ItemManager::GetFamily(kept), keptLevel);
}

void Tutorial::ResetUserStuckPointer() {
    TutorialState& state = TutorialState::Get();
    // Without this check the call would also take away a finger that another step had put up.
    if (!state.Step(TutorialID::stuckUser)) return;
    state.SetStep(TutorialID::stuckUser, false);
    StopWorldFinger(*this);
    StopRoutine("guide");
}

void Tutorial::HintsOnMissingItem(const EventDataStr& e) {
    // A front task of batch 3 still gets the hint and one of batch 4 does not; with no user or no
    // active tasks the test is passed.
    if (user && !user->activeTasks.empty() && user->activeTasks.front().batchID > kLastGuidedBatch) return;
    TutorialState& state = TutorialState::Get();
    const char* key = e.value == kWheat  ? TutorialID::missingWheatItem
                      : e.value == kMilk ? TutorialID::missingMilkItem
                                         : nullptr;
    // A missing item alone starts nothing: its own step must already be raised, or the idle
    // player's hint be under way.
    if (!key || !(state.Step(key) || state.Step(TutorialID::stuckUser))) return;
    GuideToProduceItem(e.value, 1, [this, key] {
        TutorialState::Get().SetStep(key, false);
        StopWorldFinger(*this);
    });
}

// Runs as a chain of callbacks: delay, optional caption, WaitListed, wheat guide, second delay,
// then CowShedUse. Each link starts the next, so one that never calls back leaves the pan and zoom
// locks as they are.
void Tutorial::GetRequiredWheat() {
    After(kNeedWheatDelay, [this] {
        // Guards the caption only; the step and the wheat guide below follow at any level or
        // batch.
        if (UserMonitor::Instance()->GetCurrentLevel() == 3 && user && !user->activeTasks.empty() &&
            user->activeTasks.front().batchID == 2)
            ModalMonitor::Instance()->OpenCaptionsModal("NeedWheat");
        TutorialState::Get().SetStep(TutorialID::closeCowShed, true);
        WaitListed([this] {
            GuideToProduceItem(kWheat, 1, [this] {
                After(kNeedWheatDelay, [this] {
                    // Both locks drop before CowShedUse, which waits half a second more and may
                    // then move the camera.
                    TouchMonitor::State().forcePanLock = false;
                    TouchMonitor::State().forceZoomLock = false;
                    CowShedUse();
                });
            });
        });
    });
}
