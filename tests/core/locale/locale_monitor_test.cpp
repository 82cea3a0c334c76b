/*
 * Follows localisation from the choice of language at a start, through lookups in the table and in
 * added bundles, to the labels that show the texts. The fixture moves the asset folder into the
 * run's own data folder, so each test there decides whether a table exists and what it holds. A
 * device language or asset folder set by a test counts from the next Restart, after which the
 * monitor has to be fetched again. The last tests check upper-casing, script detection and the
 * shipped table without a run.
 */
#include "core/locale/locale_monitor.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/core_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/locale/any_lang_support.h"
#include "core/locale/locale.h"
#include "core/locale/locale_config.h"
#include "core/locale/upper_case.h"
#include "core/locale/zr_lang_helper.h"
#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Inside this namespace the fixture hides the label component of the same name, which is why the
// label test writes ::Locale.
struct Locale : ::testing::Test {
    CoreRun run;
    Locale() {
        run.assetFolder = run.DataFolder() / "assets";
        fs::create_directories(run.assetFolder / "Config");
        // The run has already begun on the default assets; only a new start hands the changed
        // folder to the host.
        run.Restart();
    }
    void WriteTable(const std::string& json) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(platform::ReplaceFile(run.assetFolder / "Config/locale.json", json));
    }
};

// "level" has no Arabic or Dutch text on purpose of the lookup tests: in Dutch it must read empty,
// not as its tag.
constexpr const char* kTable = R"({"version": 1, "configType": 0, "localeTags": [
    {"key": "close", "english": "Close", "spanish": "Cerrar", "arabic": "إغلاق", "dutch": "Sluiten"},
    {"key": "level", "english": "Level {0}", "spanish": "Nivel {0}"}]})";

TEST_F(Locale, TheFirstStartFollowsTheDeviceAndLaterStartsKeepTheChoice) {
    struct Case {
        const char* device;
        Lang chosen;
    };
    // Hindi and Bengali devices start in English although both languages exist, while Spanish,
    // Indonesian and Arabic are followed.
    for (const Case& c : {Case{"es", Lang::Spanish}, Case{"hi", Lang::English}, Case{"bn", Lang::English},
                          Case{"id", Lang::Indonesian}, Case{"ar", Lang::Arabic}}) {
        SCOPED_TRACE(c.device);
        // Without a stored choice the next start counts as a first one. The flush matters because
        // Restart opens the preferences anew from the same folder.
        ZRPlayerPrefs::DeleteKey(std::string(Prefs::CurrLang));
        ZRPlayerPrefs::Flush();
        run.device.language = c.device;
        run.Restart();
        EXPECT_EQ(LocaleMonitor::Instance()->GetCurrLang(), c.chosen);

        // Dutch is the expected answer of no case, so a start that asked the device again would
        // show up here.
        run.device.language = "nl";
        run.Restart();
        EXPECT_EQ(LocaleMonitor::Instance()->GetCurrLang(), c.chosen) << "stored and written at the first start";
    }
}

TEST_F(Locale, TextsComeInTheCurrentLanguageAndUnknownTagsShowThemselves) {
    WriteTable(kTable);
    run.device.language = "es";
    run.Restart();
    LocaleMonitor& locale = *LocaleMonitor::Instance();
    EXPECT_EQ(locale.GetLocaleString("close"), "Cerrar");
    // The pair names a placeholder and its value: "Nivel {0}" becomes "Nivel 7".
    EXPECT_EQ(locale.GetLocaleString("level", "{0}", "7"), "Nivel 7");
    EXPECT_EQ(locale.GetLocaleString("no such tag"), "no such tag");

    int changes = 0;
    engine::Connection heard = EventMonitor::Instance()->Listen(events::LocaleChange, [&] { ++changes; });
    locale.UpdateCurrLang("nl");
    // The count is right straight after the call, so the event is raised before UpdateCurrLang
    // returns, and only once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(locale.GetCurrLangStr(), "nl");
    EXPECT_EQ(locale.GetLocaleString("close"), "Sluiten");
    EXPECT_EQ(locale.GetLocaleString("level"), "") << "a language the tag lacks reads empty";
    // An unknown code falls back to English, and the restart below shows that the fallback is
    // stored like any other choice.
    locale.UpdateCurrLang("xx");
    EXPECT_EQ(locale.GetCurrLang(), Lang::English);

    run.Restart();
    EXPECT_EQ(LocaleMonitor::Instance()->GetCurrLang(), Lang::English);
}

TEST_F(Locale, AMissingTableIsLookedForAgainAtTheNextLookup) {
    // The fixture makes the Config folder but no table, so the first lookup can only return the
    // tag. The table then appears without a restart, so the failed load must not be remembered.
    LocaleMonitor& locale = *LocaleMonitor::Instance();
    EXPECT_EQ(locale.GetLocaleString("close"), "close");
    WriteTable(kTable);
    EXPECT_EQ(locale.GetLocaleString("close"), "Close");
}

TEST_F(Locale, ABrokenTableReadsAsNone) {
    // In turn: no JSON at all, an entry without its key, a text that is a number, and an array at
    // the top. Each must give an empty result instead of an exception.
    for (const char* broken : {"not json", R"({"localeTags": [{"english": "no key"}]})",
                               R"({"localeTags": [{"key": "a", "english": 5}]})", R"([1, 2])"}) {
        EXPECT_FALSE(LocaleConfig::Parse(broken)) << broken;
    }
}

TEST_F(Locale, BundlesAddedAtRunTimeAreLookedUpApart) {
    LocaleMonitor& locale = *LocaleMonitor::Instance();
    int changes = 0;
    engine::Connection heard = EventMonitor::Instance()->Listen(events::LocaleChange, [&] { ++changes; });
    locale.AddLocaleJSON("fair", R"({"localeTags": [{"key": "stall", "english": "Stall"}]})");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(locale.GetEventLocaleString("fair", "stall"), "Stall");
    EXPECT_EQ(locale.GetEventLocaleString("fair", "other"), "other");
    // An unknown bundle behaves like an unknown tag and shows the tag.
    EXPECT_EQ(locale.GetEventLocaleString("none", "stall"), "stall");
}

TEST_F(Locale, ALabelShowsItsTagInTheCurrentLanguageAndFollowsChanges) {
    WriteTable(kTable);
    run.device.language = "es";
    run.Restart();
    engine::Object& object = run.world().CreateObject("Title");
    auto& label = object.Add<engine::Label>();
    // The text must be there before the component is added, since that is where the component
    // takes its tag from before it overwrites the text.
    label.text = "close";
    label.family = "sentence";
    auto& title = object.Add<::Locale>();
    EXPECT_EQ(title.GetLocaleTag(), "close");
    EXPECT_EQ(label.text, "Cerrar");
    EXPECT_EQ(label.family, "display") << "a label takes its language's primary font";

    title.allCaps = true;
    title.SetEnabled(false);
    LocaleMonitor::Instance()->UpdateCurrLang("ar");
    EXPECT_EQ(label.text, "Cerrar") << "a disabled label does not follow";
    title.SetEnabled(true);
    EXPECT_EQ(label.text, "إغلاق") << "it catches up when enabled, and Arabic is never upper-cased";

    // allCaps, set while the label was disabled, now applies: "Cerrar" becomes "CERRAR".
    LocaleMonitor::Instance()->UpdateCurrLang("es");
    EXPECT_EQ(label.text, "CERRAR");
    title.SetLocaleText("");
    EXPECT_EQ(label.text, "");
}

TEST_F(Locale, AFreeTextLabelKeepsATextGivenBeforeItsLabelAndPicksTheFontOfItsScript) {
    engine::Object& object = run.world().CreateObject("Name");
    // While the object is inactive and has no label, the text can only wait in pendingStr.
    // Activating it hands the text to the label and empties pendingStr.
    object.SetActive(false);
    auto& name = object.Add<AnyLangSupport>();
    name.secondaryFont = true;
    name.SetLangText("سارا");
    EXPECT_EQ(name.pendingStr, "سارا");
    auto& label = object.Add<engine::Label>();
    object.SetActive(true);
    EXPECT_EQ(label.text, "سارا");
    EXPECT_EQ(label.family, "sentence");
    EXPECT_TRUE(name.pendingStr.empty());
}

TEST(UpperCase, LatinLettersWithTheirAccentsAndNothingElse) {
    // ß and dotless ı stay as they are. ÿ becomes Ÿ, whose code point lies far from its small
    // letter, so a fixed distance between small and capital letters would not do.
    EXPECT_EQ(UpperCase("niño ação öß ÿ ł ž ı ĳ"), "NIÑO AÇÃO Öß Ÿ Ł Ž ı Ĳ");
    EXPECT_EQ(UpperCase("नमस्ते سلام"), "नमस्ते سلام");
}

TEST(LangHelper, TheScriptOfAFreeTextPicksItsLanguage) {
    struct Case {
        const char* text;
        Lang lang;
    };
    // Position does not decide: Hindi wins over the Latin before it, and Arabic over the Bengali
    // before it. The lone ligature is an Arabic presentation form outside the main Arabic block,
    // and an empty text counts as English.
    for (const Case& c : {Case{"Ann", Lang::English}, Case{"Ann नमस्ते", Lang::Hindi}, Case{"আমি سلام", Lang::Arabic},
                          Case{"আমি", Lang::Bengali}, Case{"ﻼ", Lang::Arabic}, Case{"", Lang::English}}) {
        EXPECT_EQ(ZrLangHelper::GetFirstLang(c.text), c.lang) << c.text;
    }
}

TEST(ShippedLocaleTable, EveryTagHasItsTextInAllNineLanguages) {
    const char* source = std::getenv("VM_SOURCE_DIR");
    // Has to stop the test here, because a path cannot be built from a null pointer.
    ASSERT_NE(source, nullptr);
    const auto text = platform::ReadTextFile(fs::path(source) / "data/locale.json");
    ASSERT_TRUE(text);
    const auto config = LocaleConfig::Parse(*text);
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->localeTags.empty());
    // The raw JSON is walked so that a failure can name the tag and the language field that is
    // absent or empty.
    const auto raw = nlohmann::json::parse(*text);
    for (const auto& tag : raw["localeTags"]) {
        // These are the field names of the table and must match it letter for letter.
        for (const char* lang :
             {"english", "urdu", "arabic", "spanish", "portguese", "indonesian", "dutch", "bengali", "hindi"}) {
            // contains comes first because operator[] on a constant JSON object requires the key
            // to exist.
            EXPECT_TRUE(tag.contains(lang) && !tag[lang].get<std::string>().empty()) << tag["key"] << " " << lang;
        }
    }
}

}  // namespace
