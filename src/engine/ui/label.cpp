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
    // Compared field by field, so that an unchanged label costs no copy of its text a frame.
    const bool same = laidOut_ && last_.text == text && last_.style == style && last_.box == transform().Size() &&
                      last_.pixelsPerUnit == pixelsPerUnit &&
                      last_.fonts == world().GetSystem<TextSystem>().Family(family);
    if (!same) {
        TextRequest r = Request(pixelsPerUnit);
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
