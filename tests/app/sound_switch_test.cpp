/*
 * Restarts the app once muted and once unmuted, since with a single pass a switch that just fell
 * back to its default could look saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/harness.h"
#include "core/sound/audio_manager.h"

namespace {

TEST(SoundSwitch, SurvivesARestart) {
    const auto data = std::filesystem::temp_directory_path() / "vellamoor-tests" / "sound-switch";
    // A save left by an earlier run would spoil the first-start check.
    std::filesystem::remove_all(data);
    const char* assets = std::getenv("VM_ASSET_DIR");
    app::Harness h({data, assets ? assets : ""});
    EXPECT_FALSE(AudioManager::Instance()->Muted()) << "sound is on at the first start";

    for (bool mute : {true, false}) {
        SCOPED_TRACE(mute);
        AudioManager::Instance()->MuteSound(mute);
        h.Frames(1);
        h.Restart();
        EXPECT_EQ(AudioManager::Instance()->Muted(), mute);
    }
}

}  // namespace
