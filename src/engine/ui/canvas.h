#pragma once
// The root of a piece of interface. A screen canvas covers the window: it is laid out in design units scaled from
// 1140 x 640 by the window's height, so its world space is screen pixels. A world canvas lives among the board's
// objects (an item's pop-up) and is sized in world units. Canvases draw and take touches in their sorting order.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/colored.h"
#include "engine/core/component.h"

namespace engine {

enum class CanvasMode { Screen, World };

class Canvas : public Component {
public:
    static constexpr glm::vec2 kDesignSize{1140.0f, 640.0f};

    CanvasMode mode = CanvasMode::Screen;
    int sortingOrder = 0;                  // screen canvases: higher draws above and is hit first
    std::string sortingLayer = "Default";  // world canvases: drawn among the world's sprites
    bool overrideSorting = false;          // a canvas inside another with an order of its own

    // Design units to screen pixels for a screen canvas on a window of the given size.
    static float ScaleFor(glm::vec2 screen) { return screen.y / kDesignSize.y; }
    float ScaleFactor() const { return scale_; }
    // Fits a screen canvas to the window; the interface system calls it each frame.
    void FitScreen(glm::vec2 screen);
    // The canvas that governs this one's sorting: itself when it overrides or is a root.
    const Canvas& SortingCanvas() const;
    bool IsRoot() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale_ = 1.0f;
};

// Fades, and switches touches off, for a whole subtree.
class CanvasGroup : public Component, public Colored {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    glm::vec4 Color() const override { return {1, 1, 1, alpha}; }
    void SetColor(glm::vec4 c) override { alpha = c.a; }
};

// Clips the drawing and the touches of its subtree to its own rectangle.
class RectMask2D : public Component {};

// Gives a child of a layout group sizes other than its own.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    glm::vec2 minSize{-1.0f};        // -1: not set
    glm::vec2 preferredSize{-1.0f};  // -1: not set
    glm::vec2 flexibleSize{-1.0f};   // -1: not set
};

// Whatever knows the size it would like (a text, an image, a layout group).
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual glm::vec2 PreferredSize() const = 0;
};

// The nearest canvas above an object (itself included), or null.
Canvas* CanvasOf(const Object& o);
// The product of the canvas groups' alpha above an object, and whether they let touches through and act.
float GroupAlpha(const Object& o);
bool GroupsBlockRaycasts(const Object& o);
bool GroupsInteractable(const Object& o);

}  // namespace engine
