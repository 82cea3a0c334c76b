#include "engine/ui/label.h"

#include "engine/core/world.h"
#include "engine/ui/text_system.h"

namespace engine {

TextRequest Label::Request(float pixelsPerUnit) const {
    TextRequest r;
    r.text = text;
    r.fonts = world().GetSystem<TextSystem>().Family(family);
    r.style = style;
    r.box = transform().Size();
    r.pixelsPerUnit = pixelsPerUnit;
    return r;
}

const TextLayout& Label::Layout(float pixelsPerUnit) {
    TextRequest r = Request(pixelsPerUnit);
    if (!laidOut_ || !(r == last_)) {
        layout_ = world().GetSystem<TextSystem>().Setter().Layout(r);
        last_ = std::move(r);
        laidOut_ = true;
    }
    return layout_;
}

glm::vec2 Label::PreferredSize() const {
    // Measured at one pixel a unit: the layout's sizes are in text units whatever the scale.
    TextRequest r = Request(1.0f);
    return world().GetSystem<TextSystem>().Setter().Layout(r).preferredSize;
}

}  // namespace engine
