/*
 * Checks that settings land in the right fields and that a bad file is refused with a StartupError
 * whose text is a single line. The valid text kComplete is the common base: one test parses it
 * unchanged, another breaks one piece of it per case. The first test loads the real file from the
 * asset folder, so a mistake in the shipped settings fails here as well.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

const char* const kComplete = R"({
    "router_host": "router.example.org", "router_port": 8080, "router_alt_port": 8081, "router_path": "/ws",
    "ad_unit": "unit-1", "attribution_token": "ab12cd", "prefs_key_text": "abcd", "prefs_key_fallback": "wxyz"
})";

TEST(Settings, TheShippedFileIsCompleteAndInTheAssets) {
    const Settings settings = LoadSettings(FindAssetFolder() / kSettingsFileName);
    EXPECT_EQ(settings.routerPort, 80);
    EXPECT_EQ(settings.routerAltPort, 80);
    EXPECT_EQ(settings.routerPath, "/ws");
    // These three are checked by length alone: their values may change in the shipped file without
    // touching this test, their lengths may not.
    EXPECT_EQ(settings.prefsKeyText.size(), 4u);
    EXPECT_EQ(settings.prefsKeyFallback.size(), 4u);
    EXPECT_EQ(settings.attributionToken.size(), 6u);
}

TEST(Settings, EveryValueIsRead) {
    const Settings s = ParseSettings(kComplete, "test");
    EXPECT_EQ(s.routerHost, "router.example.org");
    EXPECT_EQ(s.routerPort, 8080);
    EXPECT_EQ(s.routerAltPort, 8081);
    EXPECT_EQ(s.adUnit, "unit-1");
    EXPECT_EQ(s.attributionToken, "ab12cd");
    EXPECT_EQ(s.prefsKeyText, "abcd");
    EXPECT_EQ(s.prefsKeyFallback, "wxyz");
}

TEST(Settings, ABadFileGivesOneClearLine) {
    struct Case {
        std::string from, to, says;
    };
    // Each case replaces `from` with `to` in kComplete and expects `says` in the message. The two
    // port cases cover range and type: 0 is refused, and so is 8080 written as a string.
    const Case cases[] = {
        {"\"router_port\": 8080", "\"router_port\": 0", "router_port"},
        {"\"router_port\": 8080", "\"router_port\": \"8080\"", "router_port"},
        {"\"router_host\": \"router.example.org\"", "\"router_host\": \"evil.org/x?\"", "router_host"},
        {"\"router_path\": \"/ws\"", "\"router_path\": \"ws\"", "router_path"},
        {"\"attribution_token\": \"ab12cd\"", "\"attribution_token\": \"AB12CD\"", "attribution_token"},
        {"\"prefs_key_text\": \"abcd\"", "\"prefs_key_text\": \"abcde\"", "prefs_key_text"},
        {"\"ad_unit\": \"unit-1\",", "", "lacks the setting 'ad_unit'"},
        {"\"ad_unit\"", "\"ad_unti\"", "unknown setting 'ad_unti'"},
        {"{", "[", "not valid JSON"},
    };
    for (const Case& c : cases) {
        std::string text = kComplete;
        // `from` must occur in kComplete word for word, or find gives npos and replace throws
        // std::out_of_range. Only the first match is replaced, so "{" becomes "[" at the very
        // start of the text.
        text.replace(text.find(c.from), c.from.size(), c.to);
        try {
            ParseSettings(text, "'settings.json'");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const StartupError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.says));
            // The source name handed to ParseSettings has to reach the message, so that it tells
            // which file is bad.
            EXPECT_THAT(error.what(), HasSubstr("'settings.json'"));
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
    // A file that cannot be read gives the same exception type as bad content, so a caller can
    // handle both in one place.
    EXPECT_THROW(LoadSettings("/nonexistent/settings.json"), StartupError);
}

}  // namespace
}  // namespace platform
