#pragma once
// The town's restoration: the fourteen ruined decorations, each repaired by the first order of its batch. At the
// scene's start it shows each decoration ruined or repaired from the orders done so far and sets the icons of the
// active ones bobbing. When the drawer hands it a completed repair order it plays the repair: the camera flies to
// the decoration, it is cleaned and shown repaired, the order is paid and the next one drawn while the rewards fly
// to their counters, and the camera pulls back.
//
// The order's items leave the board when the repair starts and the payment comes seconds later; an order still
// unpaid when the game goes to the background is paid before the save, and only once.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "town/restoration/fixing_anim.h"

class UserData;

class Town : public GameComponent {
public:
    static constexpr std::int32_t kDecorations = 14;
    static constexpr std::int32_t kGarage1Batch = 11;
    static constexpr std::int32_t kGarage2Batch = 12;
    static constexpr std::int32_t kTruckBatch = 14;
    static constexpr float kCamMoveSeconds = 0.3f;
    static constexpr float kCleanWait = 1.0f;
    static constexpr float kSwapWait = 1.5f;
    static constexpr float kCleaningVolume = 1.0f;
    static constexpr float kPayWaitExtra = 0.1f;
    static constexpr float kRewardGap = 0.6f;
    static constexpr float kPullBackWait = 1.0f;
    static constexpr float kPullBackSeconds = 1.0f;
    static constexpr float kPullBackZoom = 3.0f;
    static constexpr float kPullBackX = -1.0f;
    static constexpr float kPullBackY = 0.5f;
    static constexpr float kEndWait = 0.5f;
    static constexpr float kRuinedFadeSeconds = 0.7f;
    static constexpr float kFixedFadeSeconds = 1.0f;
    static constexpr float kTruckUnlockDelay = 0.3f;

    // Set by the template, in batch order 1 to 14.
    engine::Handle<FixingAnim> flowerPots, greenBushes, redFlowerBush, whiteFlowers, pond, mansionFlowerPots, smallBush,
        mansionRoof, mansionBottom, canopy, garage1, garage2, bulletinboard, truck;
    engine::Handle<engine::Object> touchEater;

    // (batch, order) to its decoration, in batch order.
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, engine::Handle<FixingAnim>>> animByTaskID;
    UserData* user = nullptr;

    void ShowFixingAnim(const EventDataTaskByBatch& e);
    void OnEnableTaskNotif(const EventDataTaskByBatch& e);
    void OnDisableTaskNotif(const EventDataTaskByBatch& e);
    // The decoration of a restoration order, or none.
    FixingAnim* Decoration(const TaskID& task) const;
    // Whether a repair plays now.
    bool Repairing() const { return repairing_ != TaskID{}; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void PayPending();
    void Swap(FixingAnim& d);
    // A restoration order paid elsewhere (a walk-in customer took it): its decoration shows repaired at once.
    void OnTaskCollected(const EventDataTaskByBatch& e);
    void ShowRepaired(FixingAnim& d);

    TaskID repairing_;   // the order whose repair plays
    TaskID pendingPay_;  // its payment, until made
    engine::Sequence repairSeq_;
};
