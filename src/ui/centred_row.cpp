/*
 * Centres a row of UI slots by setting their anchored positions.
 */
#include "ui/centred_row.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

void CentreRow(const std::vector<engine::Handle<engine::UiImage>>& slots, std::size_t shown, float pitch) {
    // Three shown at pitch 80 stand at -80, 0 and 80; the zero test keeps `shown - 1` from
    // wrapping round.
    const float first = -0.5f * pitch * static_cast<float>(shown > 0 ? shown - 1 : 0);
    for (std::size_t i = 0; i < slots.size() && i < shown; ++i)
        if (engine::UiImage* slot = slots[i].Get())
            slot->transform().SetAnchoredPosition({first + pitch * static_cast<float>(i), 0.0f});
}
