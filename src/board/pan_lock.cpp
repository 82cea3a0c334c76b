/*
 * Flips the shared pan flag on a click and picks the icon's sprite from it; Start makes the same
 * pick, so the icon already agrees with the flag before the first click.
 */
#include "board/pan_lock.h"

#include "board/touch_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "player/analytics/analytics_event_manager.h"

void PanLock::Start() {
    SetLock();
}

void PanLock::OnClick() {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    TouchMonitor::Shared& flags = TouchMonitor::State();
    flags.panLock = !flags.panLock;
    SetLock();
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogPanLockEvent(flags.panLock);
}

void PanLock::SetLock() {
    if (engine::UiImage* icon = panIconButton.Get())
        icon->sprite = TouchMonitor::State().panLock ? spritePanLocked : spritePanUnlocked;
}
