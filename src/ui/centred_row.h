#pragma once
// Stands the first `shown` pictures of a row of slots side by side around the row's middle, `pitch` design pixels
// apart, so that a level with fewer chests than slots shows them centred.
#include <cstddef>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

void CentreRow(const std::vector<engine::Handle<engine::UiImage>>& slots, std::size_t shown, float pitch);
