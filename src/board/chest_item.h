#pragma once
// A chest on the board. It stands closed until the player opens it; then it counts its opening time down, which
// gems (or, in the free window, nothing) cut short, and once ready it hands out its rewards one double tap at a
// time until it is empty and goes. One chest of the board opens at a time.
//
// States: closed (not opened) -> opening (opened, time left) -> ready (opened, no time left) -> spent and gone.
// The record keeps the end of the opening time (the minimum date for a chest never opened) and the rolled
// rewards still inside; the rest is rebuilt from them and the chain's configuration when the object is made.
#include <cstdint>
#include <optional>
#include <random>

#include <glm/vec3.hpp>

#include "board/base_merge_item.h"
#include "config/merge_chain_config.h"
#include "core/events/event_payloads.h"
#include "core/time/date_time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class BaseChestItem : public BaseMergeItem {
public:
    static constexpr float kFreeSkipSeconds = 30.0f;  // the last seconds of an opening cost nothing
    static constexpr float kTwoTapSeconds = 2.0f;     // a second tap within this long takes a reward
    static constexpr const char* kOpeningMessage = "Chest is opening. Wait or speed up using gems";
    static constexpr const char* kReadyMessage = "Tap to collect rewards";
    static constexpr const char* kOneAtATimeToast = "One chest is opening. You can only open one at a time!";
    static constexpr const char* kNoGemsToast = "Not enough Gems. Purchase gems in Shop!";

    // Parts set by the template.
    engine::Handle<engine::UiImage> timerObj;  // the radial fill; its grandparent is the timer panel
    std::int32_t chestType = 0;                // reported with a paid speed-up: 0 or not
    engine::Handle<engine::Object> tapIcon;
    engine::Handle<engine::SpriteRenderer> spawnEnergyIcon;  // pulses over a ready chest
    engine::Handle<engine::Object> excIcon;                  // shown while the chest is closed
    engine::Handle<engine::Object> skipPopup;
    engine::Handle<engine::Label> skipPopupCost;
    engine::Handle<engine::Object> speedupFree;
    engine::Handle<engine::Label> skipPopupTimer;
    engine::Handle<engine::Object> openChestPopup;
    engine::Handle<engine::Label> openChestPopupWaitTime;
    engine::Handle<engine::SpriteRenderer> chestRay;  // its parent is shown while the chest is ready
    engine::Handle<engine::Object> freeSkipButton;
    engine::Handle<engine::Object> itemCanvas;         // the world canvas of the popups
    engine::Handle<engine::ParticleSystem> openBurst;  // bursts as the chest turns ready

    // Run-time state.
    glm::vec3 skipPopupScale{1.0f};  // rest scales, taken at creation
    glm::vec3 openChestPopupScale{1.0f};
    engine::Sequence chestIdleAnim;
    engine::Sequence spawnerEnergySeq;
    bool isSpawning = false;  // a reward punch runs; the idle loop waits for it
    DateTime lastSpawnTime = kMinDateTime;
    bool opened = false;
    float openTime = 0.0f;  // seconds left until ready
    std::int32_t skipCost = 0;
    bool isPopupOpen = false;
    DateTime lastMinimized = kMinDateTime;
    std::optional<ItemConfig> chestItemConfig;
    bool spent = false;  // the last reward has left; the chest only fades out

    void Initialize() override;
    void Tap() override;
    void DoubleTap() override { Tap(); }

    // Every tap or selection anywhere closes this chest's popups.
    void DisableBubblePopup();
    void OnZoomChange();
    void SetPopupState(bool enable, bool isSkipPopup);
    void OnClickOpen();
    void OnClickSkip();
    void OnClickInfo();
    bool IsChestIdle() const { return opened && openTime == 0.0f; }
    bool IsFreeWindow() const;
    // The punch of a ready chest as a reward leaves.
    void ShowSpawnAnimation();
    void WaitInitIdleAnimation(float delay);
    // The flight of a reward from the chest to its cell; with nothing left the chest fades away as it lands.
    void SpawnAnimation(glm::vec3 start, glm::vec3 end, BaseMergeItem& item, std::int32_t availableRewardCount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr float kTapVolume = 0.27f;
    static constexpr float kSkipVolume = 0.65f;
    static constexpr float kSpawnVolume = 0.3f;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.2f;

    float ConfiguredOpenTime() const {
        return chestItemConfig && chestItemConfig->chest ? chestItemConfig->chest->openTime : 0.0f;
    }
    void BecomeReady();
    void ShowOpenedLook();
    void ReleaseLock();
    void ShowInfo(const char* message, std::int32_t speedUpCost);
    void LaunchReward();
    void SetTimerPanel(bool show);
    glm::vec3 PopupScale(glm::vec3 rest) const;
    engine::Routine IdleAfter(float delay);
    // The empty chest fades out and its object goes.
    void FadeAway();
    engine::Routine FadeAfter(float seconds);
};
