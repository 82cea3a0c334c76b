#pragma once
// Rows and columns: a layout group places its children one after another along its axis, with padding, spacing
// and an alignment, and can size them. A content size fitter gives its object the size its content would like.
// The layout system settles every canvas after the components' LateUpdate.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/system.h"
#include "engine/ui/canvas.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public LayoutSource {
public:
    enum class Axis { Horizontal, Vertical };
    Axis axis = Axis::Horizontal;
    Padding padding;
    float spacing = 0.0f;
    glm::vec2 childAlignment{0.0f, 1.0f};  // 0..1 along x from the left and y from the bottom: top-left here
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool forceExpandWidth = false;
    bool forceExpandHeight = false;

    glm::vec2 PreferredSize() const override;
    // Places the children now (the layout system does it every frame).
    void Arrange();
};

class ContentSizeFitter : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    void Fit();
};

// The size an object would like inside a layout: its layout element's, else its content's, else its own.
glm::vec2 PreferredSizeOf(const Object& o);
bool TakesPartInLayout(const Object& o);

class LayoutSystem : public System {
public:
    explicit LayoutSystem(World& world) : System(world) {}
    void LateUpdate() override;
    // Settles one subtree at once (a modal that wants its final sizes before it shows).
    static void Rebuild(Object& root);
};

}  // namespace engine
