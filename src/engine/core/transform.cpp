/*
 * Keeps an object's placement and caches its world matrix, which is rebuilt on the first read
 * after a change. The setters compare before they store, then mark the transform and its subtree
 * dirty; reading a matrix cleans the ancestors first, so all below a dirty transform stays dirty.
 * A rect stores x and y as an offset from a point in its parent's rectangle, so sizes, anchors and
 * pivots all feed its position.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"

namespace engine {

Transform::Transform(Object& owner) : object_(&owner) {
    ShareLife(owner);
}

Transform* Transform::Parent() const {
    return object_->Parent() ? &object_->Parent()->transform() : nullptr;
}

void Transform::MarkDirty() const {
    if (dirty_) return;  // a dirty transform's whole subtree is dirty already
    dirty_ = true;
    for (size_t i = 0; i < object_->ChildCount(); ++i) object_->Child(i).transform().MarkDirty();
}

glm::vec3 Transform::LocalPosition() const {
    if (!isRect_) return position_;
    glm::vec2 xy = AnchorReference() + anchored_;
    return {xy, position_.z};
}

// The setters leave the transform and its subtree clean when nothing changes: the interface sets its layout each
// frame, and a still object keeps its world matrix.
void Transform::SetLocalPosition(glm::vec3 p) {
    // A rect with its reference point at (100, 50) that is set to (120, 40) stores (20, -10); z
    // has no anchor and is stored as given.
    if (isRect_) {
        const glm::vec2 anchored = glm::vec2(p) - AnchorReference();
        if (anchored == anchored_ && p.z == position_.z) return;
        anchored_ = anchored;
        position_.z = p.z;
    } else {
        if (p == position_) return;
        position_ = p;
    }
    dirty_ = false;
    MarkDirtyForce();
}

void Transform::SetLocalEuler(glm::vec3 degrees) {
    if (degrees == euler_) return;
    euler_ = degrees;
    MarkDirtyForce();
}

void Transform::SetLocalScale(glm::vec3 s) {
    if (s == scale_) return;
    scale_ = s;
    MarkDirtyForce();
}

// Clears the flag first, or MarkDirty would return at once here; children already dirty still end
// the walk.
void Transform::MarkDirtyForce() const {
    dirty_ = false;
    MarkDirty();
}

glm::mat4 Transform::LocalMatrix() const {
    // A point is scaled first, then turned about x, y and z, and moved last. Another order of
    // these lines gives another pose.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), LocalPosition());
    if (euler_.z != 0.0f) m = glm::rotate(m, glm::radians(euler_.z), {0, 0, 1});
    if (euler_.y != 0.0f) m = glm::rotate(m, glm::radians(euler_.y), {0, 1, 0});
    if (euler_.x != 0.0f) m = glm::rotate(m, glm::radians(euler_.x), {1, 0, 0});
    return glm::scale(m, scale_);
}

const glm::mat4& Transform::WorldMatrix() const {
    if (dirty_) {
        // The parent refreshes itself the same way, so one read cleans the whole chain up to the
        // root.
        const Transform* parent = Parent();
        world_ = parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::Position() const {
    return glm::vec3(WorldMatrix()[3]);
}

void Transform::SetPosition(glm::vec3 world) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(world, 1.0f)) : world);
}

// The sum is not wrapped: turns of 350 and 20 give 370. Turns about x and y do not enter.
float Transform::WorldRotationZ() const {
    float z = 0.0f;
    for (const Transform* t = this; t; t = t->Parent()) z += t->euler_.z;
    return z;
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s(1.0f);
    for (const Transform* t = this; t; t = t->Parent()) s *= t->scale_;
    return s;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::MakeRect() {
    if (isRect_) return;
    glm::vec3 keep = position_;
    isRect_ = true;
    // Chosen so that LocalPosition gives the same x and y as before the change.
    anchored_ = glm::vec2(keep) - AnchorReference();
    MarkDirtyForce();
}

void Transform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    MakeRect();
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    MarkDirtyForce();
}

void Transform::SetPivot(glm::vec2 pivot) {
    MakeRect();
    if (pivot == pivot_) return;
    pivot_ = pivot;
    MarkDirtyForce();
}

void Transform::SetSizeDelta(glm::vec2 size) {
    MakeRect();
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    MarkDirtyForce();
}

void Transform::SetAnchoredPosition(glm::vec2 p) {
    MakeRect();
    if (p == anchored_) return;
    anchored_ = p;
    MarkDirtyForce();
}

glm::vec2 Transform::ParentSize() const {
    const Transform* parent = Parent();
    // Without a rect parent this is zero, so the anchors add nothing and Size is the size delta
    // alone.
    return parent && parent->isRect_ ? parent->Size() : glm::vec2(0.0f);
}

glm::vec2 Transform::Size() const {
    if (hasRootSize_) return rootSize_;
    return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void Transform::SetSize(glm::vec2 size) {
    MakeRect();
    // Solves Size for the delta: under a parent 200 wide with anchors 0 to 1, a width of 180
    // stores -20.
    const glm::vec2 delta = size - ParentSize() * (anchorMax_ - anchorMin_);
    if (!hasRootSize_ && delta == sizeDelta_) return;
    hasRootSize_ = false;
    sizeDelta_ = delta;
    MarkDirtyForce();
}

void Transform::SetRootSize(glm::vec2 size) {
    MakeRect();
    if (hasRootSize_ && size == rootSize_) return;
    hasRootSize_ = true;
    rootSize_ = size;
    MarkDirtyForce();
}

RectArea Transform::Rect() const {
    glm::vec2 size = Size();
    return {-pivot_ * size, size};
}

glm::vec2 Transform::AnchorReference() const {
    const Transform* parent = Parent();
    if (!parent || !parent->isRect_) return glm::vec2(0.0f);
    RectArea pr = parent->Rect();
    // A parent of 200 by 100 with pivot 0.5 has its min at (-100, -50). Both anchors at (1, 1)
    // give its corner (100, 50); anchors (0, 0) to (1, 1) with an own pivot of 0.5 give (0, 0).
    return pr.min + pr.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace engine
