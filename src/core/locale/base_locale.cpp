/*
 * Finds the object's label once and keeps the handle for later calls.
 */
#include "core/locale/base_locale.h"

#include "engine/core/object.h"

bool BaseLocale::FindLabel() {
    if (!uiLabel) uiLabel = object().Get<engine::Label>();
    return static_cast<bool>(uiLabel);
}
