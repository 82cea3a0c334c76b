/*
 * Shows one number of the player state and stages how a gain reaches it. Start takes the player
 * from UserMonitor; until it has one, ShowWallet and FlyIn do nothing. FlyIn rolls the text back
 * to the value before the gain and hands HudFlyIn three callbacks: one reads the wallet, one shows
 * a step, one puts the true value back.
 */
#include "ui/hud/counter_hud.h"

#include <string>

#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "player/user_monitor.h"

namespace {
constexpr float kSettleSeconds = 0.8f;  // after the last launch, and 0.03 s more for each later icon
constexpr float kSettlePerIcon = 0.03f;
}  // namespace

void CounterHUD::Start() {
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
    ShowWallet();
    if (plusIcon) plusIcon->SetActive(ShopUnlocked());
}

void CounterHUD::ShowWallet() {
    if (user) SetText(Wallet());
}

void CounterHUD::SetText(std::int64_t value) {
    if (engine::Label* label = text.Get()) label->text = std::to_string(value);
}

bool CounterHUD::ShopUnlocked() const {
    const UserMonitor* monitor = UserMonitor::Instance();
    return user && monitor && monitor->GetCurrentLevel() >= user->shopUnlockLevel;
}

void CounterHUD::PlayTap() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
}

void CounterHUD::FlyIn(glm::vec3 at, std::int32_t level, std::int64_t amount) {
    if (!user) return;
    HudFlyIn* flight = flyIn.Get();
    if (!flight) {
        ShowWallet();
        return;
    }
    // The gain must already be in the wallet: with 150 there and a gain of 50 the text drops to
    // 100 first.
    const std::int64_t start = Wallet() - amount;
    SetText(start);
    const std::int32_t count = flight->Launch({at, level, start, amount, [this] { return Wallet(); },
                                               [this](std::int64_t step) { SetText(step); }, [this] { ShowWallet(); }});
    if (settleAfterLaunch_ && count > 0) StartRoutine(Settle(count));
}

engine::Routine CounterHUD::Settle(std::int32_t count) {
    // The flight launches one icon a frame, its first at once.
    for (std::int32_t i = 1; i < count; ++i) co_await engine::NextFrame();
    // Ten icons wait nine frames above and then 0.8 + 0.03 * 9 = 1.07 s here.
    co_await engine::Seconds(kSettleSeconds + kSettlePerIcon * static_cast<float>(count - 1));
    ShowWallet();
}
