#pragma once
// A label that shows free text (a name a player typed) in the font of the text's own script.
#include <string>

#include "core/locale/base_locale.h"

class AnyLangSupport : public BaseLocale {
public:
    bool useLabelFont = false;
    std::string pendingStr;  // a text given before the label was found, shown when it is

    void SetLangText(const std::string& text);

protected:
    void Awake() override;
};
