#pragma once
// Where an object stands: position, rotation and scale relative to its parent, and the world matrix they make.
// An object under an interface canvas also has a rectangle: anchors in its parent's rectangle, a pivot, a size and
// an anchored position, from which its local x and y follow.
#include <glm/glm.hpp>

#include "engine/core/life.h"

namespace engine {

class Object;

struct RectArea {
    glm::vec2 min{0.0f};   // lower-left corner in the transform's own space
    glm::vec2 size{0.0f};  // width and height
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class Transform : public Lived {
public:
    explicit Transform(Object& owner);

    Object& object() const { return *object_; }
    Transform* Parent() const;

    // Local placement. Rotation is in degrees about x, y and z (a 2D game turns about z).
    glm::vec3 LocalPosition() const;
    void SetLocalPosition(glm::vec3 p);
    glm::vec3 LocalEuler() const { return euler_; }
    void SetLocalEuler(glm::vec3 degrees);
    glm::vec3 LocalScale() const { return scale_; }
    void SetLocalScale(glm::vec3 s);

    // World placement.
    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    float WorldRotationZ() const;  // sum of the z turns down the tree, degrees
    glm::vec3 LossyScale() const;
    const glm::mat4& WorldMatrix() const;
    glm::mat4 LocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;

    // Interface rectangle. A transform becomes a rect transform the first time one of these is set.
    bool IsRect() const { return isRect_; }
    void MakeRect();
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    glm::vec2 AnchoredPosition() const { return anchored_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 size);
    void SetAnchoredPosition(glm::vec2 p);
    // Width and height of the rectangle, from the parent's size and the anchors.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 size);  // keeps the anchors, changes the size delta
    RectArea Rect() const;         // in own local space: lower-left corner at -pivot * size
    // Sets the rectangle of a root (a canvas): its size is not derived from a parent.
    void SetRootSize(glm::vec2 size);

    // Called by the object when it moves to another parent or its parent's rectangle changes.
    void MarkDirty() const;
    void MarkDirtyForce() const;  // the same, even when this transform is dirty already

private:
    glm::vec2 ParentSize() const;
    glm::vec2 AnchorReference() const;

    Object* object_;
    glm::vec3 position_{0.0f};
    glm::vec3 euler_{0.0f};
    glm::vec3 scale_{1.0f};

    bool isRect_ = false;
    bool hasRootSize_ = false;
    glm::vec2 rootSize_{0.0f};
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchored_{0.0f};

    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine
