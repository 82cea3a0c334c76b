#pragma once
// A tab of the shop: the marker under the active tab, and its name, bright and outlined while active.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class ShopNavButton : public engine::Component {
public:
    engine::Handle<engine::UiImage> selected;
    engine::Handle<engine::Label> tabName;
    glm::vec4 dark{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 bright{1.0f};
    float outlinedText = 2.5f;  // outline widths of the name, active and not
    float normalText = 0.0f;
};
