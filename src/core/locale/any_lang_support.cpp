/*
 * Shows a free text in a font picked by its script; a text that arrives before the label is found
 * waits until Awake can set it.
 */
#include "core/locale/any_lang_support.h"

#include "core/locale/locale_monitor.h"
#include "core/locale/zr_lang_helper.h"

void AnyLangSupport::Awake() {
    if (FindLabel() && !pendingStr.empty()) SetLangText(pendingStr);
}

void AnyLangSupport::SetLangText(const std::string& text) {
    engine::Label* label = uiLabel.Get();
    if (!label) {
        pendingStr = text;
        return;
    }
    if (!text.empty() && !useLabelFont)
        if (LocaleMonitor* locale = LocaleMonitor::Instance())
            label->family = locale->GetFont(secondaryFont, ZrLangHelper::GetFirstLang(text));
    label->SetText(text);
    pendingStr.clear();
}
