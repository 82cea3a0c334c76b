#pragma once
// A label that shows the translation of a tag in the current language and its font, and follows every change of
// language ("locale-change") while it is enabled.
#include <string>

#include "core/locale/base_locale.h"
#include "core/locale/lang.h"

class Locale : public BaseLocale {
public:
    static constexpr const char* kOwnText = "[]";  // the tag is the label's own text

    std::string localeTag = kOwnText;
    Lang lang = Lang::Null;     // the language of the text now shown
    bool useLabelFont = false;  // keep the label's font
    bool allCaps = false;       // upper-cased, in every language but Arabic

    void SetLocaleText(const std::string& tag);
    const std::string& GetLocaleTag() const { return localeTag; }
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
};
