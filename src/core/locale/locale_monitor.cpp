/*
 * Keeps the current language and answers text lookups in it. Awake settles the language, and
 * UpdateCurrLang replaces it later. Lookups go to one of two stores: the main table, loaded from
 * the asset when a lookup finds it empty, or the bundles that AddLocaleJSON fills by id. Both pick
 * the text through Column and fall back to the tag itself. Changes of language or bundles end in
 * the locale-change event, which makes listening labels ask again.
 */
#include "core/locale/locale_monitor.h"

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/locale/locale_config.h"
#include "core/paths/prefs_keys.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/run_host.h"
#include "engine/ui/text_system.h"
#include "platform/files.h"

namespace {

const std::string kLangKey(Prefs::CurrLang);

struct LangCode {
    Lang lang;
    std::string_view code;
};
// Read in both directions: code to language in UpdateCurrLang, language to code in GetCurrLangStr.
constexpr LangCode kCodes[] = {
    {Lang::English, "en"},   {Lang::Urdu, "ur"},    {Lang::Arabic, "ar"},
    {Lang::Portguese, "pt"}, {Lang::Spanish, "es"}, {Lang::Indonesian, "in"},
    {Lang::Dutch, "nl"},     {Lang::Bengali, "bn"}, {Lang::Hindi, "hi"},
};

// The language a first start takes from the device's: never Urdu, Bengali or Hindi.
Lang FromSystemLanguage(std::string_view code) {
    if (code == "ar") return Lang::Arabic;
    if (code == "nl") return Lang::Dutch;
    if (code == "es") return Lang::Spanish;
    if (code == "pt") return Lang::Portguese;
    // "in" is the older code for Indonesian, which some systems still report in place of "id".
    if (code == "id" || code == "in") return Lang::Indonesian;
    return Lang::English;
}

// The search goes on behind each inserted text, so a replacement that contains the search text is
// not replaced again: "a" to "aa" in "ba" hits at 1, resumes at 3 and ends with "baa".
std::string ReplaceAll(std::string text, std::string_view search, std::string_view replace) {
    // An empty search text matches at every position, so the loop below would never end.
    if (search.empty()) return text;
    for (std::size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + replace.size()))
        text.replace(at, search.size(), replace);
    return text;
}

void RaiseLocaleChange() {
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::LocaleChange);
}

}  // namespace

void LocaleMonitor::Awake() {
    Singleton::Awake();
    allTags_.clear();
    eventTags_.clear();
    // Null is both the fallback passed for the stored value and the sign that a language must
    // still be chosen; a stored 9 therefore leads to the device's language as well.
    currLang_ = static_cast<Lang>(ZRPlayerPrefs::GetInt(kLangKey, static_cast<std::int32_t>(Lang::Null)));
    if (currLang_ == Lang::Null) {
        currLang_ = FromSystemLanguage(run_host::Device().Language());
        ZRPlayerPrefs::SetInt(kLangKey, static_cast<std::int32_t>(currLang_));
        ZRPlayerPrefs::Flush();
    }
}

void LocaleMonitor::UpdateCurrLang(std::string_view code) {
    // English is set first, so a code that matches no entry ends there.
    currLang_ = Lang::English;
    for (const LangCode& c : kCodes)
        if (c.code == code) currLang_ = c.lang;
    ZRPlayerPrefs::SetInt(kLangKey, static_cast<std::int32_t>(currLang_));
    ZRPlayerPrefs::Flush();
    // Raised last, because the listeners read the current language while they refresh.
    RaiseLocaleChange();
}

std::string LocaleMonitor::GetCurrLangStr() const {
    for (const LangCode& c : kCodes)
        if (c.lang == currLang_) return std::string(c.code);
    return "en";
}

void LocaleMonitor::ReadLocaleTable() {
    const auto file = run_host::Current().assetFolder / (std::string(kLocaleTable) + ".json");
    const auto text = platform::ReadTextFile(file);
    if (!text) {
        spdlog::error("* * * the locale table {} cannot be read", file.string());
        // The table stays empty, so the next lookup tries the file again and logs again.
        return;
    }
    if (auto config = LocaleConfig::Parse(*text))
        for (LocaleTag& tag : config->localeTags) allTags_[tag.key] = std::move(tag);
}

// A translation left empty in the table comes back empty; English does not stand in for it.
std::string LocaleMonitor::Column(const LocaleTag& tag, Lang lang) {
    switch (lang) {
        case Lang::Urdu: return tag.urdu;
        case Lang::Arabic: return tag.arabic;
        case Lang::Portguese: return tag.portguese;
        case Lang::Spanish: return tag.spanish;
        case Lang::Indonesian: return tag.indonesian;
        case Lang::Dutch: return tag.dutch;
        case Lang::Bengali: return tag.bengali;
        case Lang::Hindi: return tag.hindi;
        case Lang::English:
        case Lang::Null: break;
    }
    return tag.english;
}

std::string LocaleMonitor::GetLocaleString(const std::string& tag) {
    // Emptiness is the only sign that the table has not been loaded, so clearing it in Awake also
    // makes the next lookup read the asset anew.
    if (allTags_.empty()) ReadLocaleTable();
    const auto it = allTags_.find(tag);
    return it == allTags_.end() ? tag : Column(it->second, currLang_);
}

std::string LocaleMonitor::GetStringBasedOnLang(const LocaleTag& tags) const {
    return Column(tags, currLang_);
}

std::string LocaleMonitor::GetLocaleString(const std::string& tag, std::string_view search1,
                                           std::string_view replace1) {
    return ReplaceAll(GetLocaleString(tag), search1, replace1);
}

std::string LocaleMonitor::GetLocaleReplace(std::string str, std::string_view search1, std::string_view replace1) {
    return ReplaceAll(std::move(str), search1, replace1);
}

std::string LocaleMonitor::GetLocaleReplace(const std::string& tag, std::string_view search1, std::string_view replace1,
                                            std::string_view search2, std::string_view replace2) {
    // The second replacement runs over the result of the first, inserted text included: with "A"
    // to "B" and then "B" to "C", "AB" becomes "BB" and ends as "CC".
    return ReplaceAll(ReplaceAll(GetLocaleString(tag), search1, replace1), search2, replace2);
}

std::string LocaleMonitor::GetFontFileName(Lang lang, bool secondary) {
    switch (lang) {
        case Lang::Arabic: return "Mirza-Bold";
        case Lang::Bengali: return "NotoSansBengali-Black";
        case Lang::Hindi: return "NotoSansDevanagari-SemiCondensedBlack";
        default: return secondary ? "Montserrat" : "luckiest";
    }
}

void LocaleMonitor::SetLocaleString(engine::Label& label, const std::string& tag, std::string_view search1,
                                    std::string_view replace1) {
    label.SetText(search1.empty() ? GetLocaleString(tag) : GetLocaleString(tag, search1, replace1));
}

// The result depends on `secondary` alone, so callers can pass Lang::Null.
std::string LocaleMonitor::GetFont(bool secondary, Lang) const {
    return secondary ? engine::TextSystem::kSentence : engine::TextSystem::kDisplay;
}

void LocaleMonitor::AddLocaleJSON(const std::string& bundleID, std::string_view textAsset) {
    spdlog::error("AddLocaleJSON");
    // Adding to a bundle id already present merges into it: equal keys are overwritten and the
    // other texts stay. The bundle exists from here on even when the text does not parse.
    auto& bundle = eventTags_[bundleID];
    if (auto config = LocaleConfig::Parse(textAsset)) {
        spdlog::info("AddLocaleJSON, config keys count: {}", config->localeTags.size());
        for (LocaleTag& tag : config->localeTags) {
            spdlog::info("AddLocaleJSON, key: {} {}", tag.key, tag.english);
            // The index copies the key into the map before the move assignment empties the tag.
            bundle[tag.key] = std::move(tag);
        }
    }
    RaiseLocaleChange();
}

std::string LocaleMonitor::GetEventLocaleString(const std::string& bundleID, const std::string& tag) const {
    const auto bundle = eventTags_.find(bundleID);
    // Looked up with find, since indexing would create an empty bundle for an unknown id.
    if (bundle == eventTags_.end()) return tag;
    const auto it = bundle->second.find(tag);
    return it == bundle->second.end() ? tag : Column(it->second, currLang_);
}
