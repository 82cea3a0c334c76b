#pragma once
// The game's current language, the table of translated texts and the fonts of each language. The language is
// chosen when the service is made: the one stored in the preferences, or on the first start one that follows the
// device's language (Arabic, Dutch, Spanish, Portuguese, Indonesian, else English), which is then stored. The
// table is the asset "Config/locale", read at the first lookup. Labels that show a translated tag refresh
// themselves on "locale-change".
#include <map>
#include <string>
#include <string_view>

#include "core/locale/lang.h"
#include "core/locale/locale_tag.h"
#include "core/services/singleton.h"
#include "engine/ui/label.h"

class LocaleMonitor : public Singleton<LocaleMonitor> {
public:
    static constexpr std::string_view kLocaleTable = "Config/locale";

    Lang GetCurrLang() const { return currLang_; }
    // "en", "ur", "ar", "pt", "es", "in", "nl", "bn" and "hi"; any other code is English. Stores the choice,
    // writes the preferences and raises "locale-change".
    void UpdateCurrLang(std::string_view code);
    std::string GetCurrLangStr() const;

    // The tag's text in the current language (English while none is chosen); the tag itself when the table does
    // not hold it.
    std::string GetLocaleString(const std::string& tag);
    std::string GetStringBasedOnLang(const LocaleTag& tags) const;
    // The same with every `search1` replaced by `replace1`.
    std::string GetLocaleString(const std::string& tag, std::string_view search1, std::string_view replace1);
    static std::string GetLocaleReplace(std::string str, std::string_view search1, std::string_view replace1);
    std::string GetLocaleReplace(const std::string& tag, std::string_view search1, std::string_view replace1,
                                 std::string_view search2, std::string_view replace2);

    // Sets a label to the tag's text, with the replacement when `search1` is not empty.
    void SetLocaleString(engine::Label& label, const std::string& tag, std::string_view search1 = {},
                         std::string_view replace1 = {});
    static void SetPlainText(engine::Label& label, const std::string& text) { label.SetText(text); }

    // The font family that labels take for a language's primary or secondary font (Null: the current language):
    // the run's display family for the primary, its sentence family for the secondary. Each family chains the
    // fonts of every script behind its lead font, so the letters of any language find a font of theirs.
    std::string GetFont(bool secondary, Lang lang) const;
    // The font each language asks for by name.
    static std::string GetFontFileName(Lang lang, bool secondary);

    // A table of texts added at run time under a bundle id; raises "locale-change".
    void AddLocaleJSON(const std::string& bundleID, std::string_view textAsset);
    std::string GetEventLocaleString(const std::string& bundleID, const std::string& tag) const;

protected:
    void Awake() override;

private:
    void ReadLocaleTable();
    static std::string Column(const LocaleTag& tag, Lang lang);

    std::map<std::string, LocaleTag> allTags_;
    std::map<std::string, std::map<std::string, LocaleTag>> eventTags_;
    Lang currLang_ = Lang::Null;
};
