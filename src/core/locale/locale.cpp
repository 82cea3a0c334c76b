/*
 * Puts a tag's translation on the label: Awake settles the tag, and Refresh looks up the font and
 * text.
 */
#include "core/locale/locale.h"

#include "core/events/events.h"
#include "core/locale/locale_monitor.h"
#include "core/locale/upper_case.h"

void Locale::Awake() {
    // The marker gives way to the label's own text here, before Refresh overwrites that text with
    // a translation.
    if (FindLabel() && localeTag == kOwnText) localeTag = uiLabel->text;
    Refresh();
}

void Locale::OnEnable() {
    Listen(events::LocaleChange, &Locale::Refresh);
    // A disabled label does not hear a language change, so enabling compares the language last
    // shown with the current one.
    if (uiLabel && LocaleMonitor::Instance() && LocaleMonitor::Instance()->GetCurrLang() != lang) Refresh();
}

void Locale::SetLocaleText(const std::string& tag) {
    localeTag = tag;
    if (uiLabel) Refresh();
}

void Locale::Refresh() {
    engine::Label* label = uiLabel.Get();
    LocaleMonitor* locale = LocaleMonitor::Instance();
    if (!label || label->family.empty() || !locale) return;
    if (localeTag.empty()) {
        label->SetText("");
        return;
    }
    if (!useLabelFont) label->family = locale->GetFont(secondaryFont, Lang::Null);
    std::string text = locale->GetLocaleString(localeTag);
    if (allCaps && locale->GetCurrLang() != Lang::Arabic) text = UpperCase(text);
    label->SetText(std::move(text));
    // Recorded only after the text is set, for the comparison in OnEnable.
    lang = locale->GetCurrLang();
}
