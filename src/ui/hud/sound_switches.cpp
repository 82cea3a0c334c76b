// The two sound switches, on the HUD and in the settings panel.
#include "core/paths/paths.h"
#include "core/paths/prefs_keys.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"
#include "ui/hud/settings_hud.h"
#include "ui/hud/volume_hud.h"

namespace {
constexpr float kTapVolume = 0.27f;

void ShowState(engine::UiImage* image, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (image) image->sprite = engine::SpriteRef(on ? onSprite : offSprite);
}
}  // namespace

bool SoundEnabled() {
    // Only a stored 1 counts as on; another number reads as off.
    return run_host::Preferences().GetInt(std::string(Prefs::GamePrefs::EnableSound), 1) == 1;
}

void VolumeHUD::OnClick() {
    AudioManager* audio = AudioManager::Instance();
    // The clip is started before the mute call, so the tap that switches the sound off begins
    // while sound is still on.
    if (audio) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    // The argument is the state before the tap: sound on asks for a mute, sound off asks for its
    // return.
    if (audio) audio->MuteSound(SoundEnabled());
    SetSound();
}

void VolumeHUD::SetSound() {
    ShowState(imgMuteButton.Get(), SoundEnabled(), spriteSoundOn, spriteSoundOff);
}

void SettingsHud::OnEnable() {
    ShowState(imgMuteButton.Get(), SoundEnabled(), spriteSoundOn, spriteSoundOff);
}

void SettingsHud::OnMuteClick() {
    // Read once, before MuteSound: the picture takes the opposite of this state and MuteSound
    // takes it as it stands.
    const bool on = SoundEnabled();
    ShowState(imgMuteButton.Get(), !on, spriteSoundOn, spriteSoundOff);
    if (AudioManager* audio = AudioManager::Instance()) audio->MuteSound(on);
}
