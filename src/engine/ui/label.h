#pragma once
// A text on a canvas, set in its rectangle by the run's typesetter. It lays itself out again only when its text,
// style, size or on-screen scale change.
#include <string>

#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic, public LayoutSource {
public:
    Label() { raycastTarget = false; }

    std::string text;
    std::string family = "sentence";  // "display" for titles and numbers
    TextStyle style;

    void SetText(std::string t) { text = std::move(t); }
    glm::vec4 Color() const override { return style.color; }
    void SetColor(glm::vec4 c) override { style.color = c; }

    // The layout at the given screen pixels per design unit; cached while nothing changes.
    const TextLayout& Layout(float pixelsPerUnit);
    // Width on one line and height when wrapped to the current width, at the requested size.
    glm::vec2 PreferredSize() const override;

private:
    TextRequest Request(float pixelsPerUnit) const;
    TextRequest last_;
    TextLayout layout_;
    bool laidOut_ = false;
};

}  // namespace engine
