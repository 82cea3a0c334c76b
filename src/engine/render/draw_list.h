#pragma once
// One frame's pictures for one camera, gathered in scene order and then put in drawing order.
//
// Order, back to front: sorting layer, then order in layer; within equal layer and order, entries that sort by
// depth draw over those that do not, and among themselves the higher a pivot stands the further back it draws,
// so lower on the screen is in front. Equal keys keep the order in which they were added. A sorting group is
// sorted as one unit by its own key among its siblings, and its members are sorted inside it.
//
// Drawing keeps that order wherever pictures overlap; an entry that overlaps none of the entries between it and an
// earlier one of the same texture, material and clip is drawn with the earliest such one, so that a frame takes few
// draw calls. Pictures that only share an edge do not overlap.
//
// Sprite masks belong to the scope of the innermost open group (or to the top when none is open) and act on the
// entries of that same scope that ask for a mask interaction.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bounds2d.h"
#include "engine/render/material.h"
#include "engine/render/quad.h"

namespace engine {

class SpriteBatch;
class Texture;

struct SortKey {
    int layer = 0;     // position of the sorting layer, see SortingLayers
    int order = 0;     // order in layer
    bool byY = false;  // sort by depth: lower on the screen draws in front
    float y = 0.0f;    // world y of the pivot, read when byY is set

    friend bool operator<(const SortKey& a, const SortKey& b);
};

struct DrawStyle {
    const Texture* texture = nullptr;  // none: plain white
    Material material = Material::Normal;
    MaskInteraction mask = MaskInteraction::None;
    // The caller's clip rectangle, -1 for none. Entries of different clips never share a draw; Render itself does
    // not clip, so a caller that clips draws DrawOrder() with its own rectangles.
    int clip = -1;
};

class DrawList {
public:
    struct Entry {
        SortKey key;
        DrawStyle style;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
        int scope = -1;  // the group it belongs to, -1 for none
        int owner = -1;  // the caller's own tag for what added it
        Bounds2D bounds;
    };

    void Clear();

    // Quads are appended here first; Add and AddMask then take those from `firstQuad` to the end.
    std::vector<Quad>& Quads() { return quads_; }
    const std::vector<Quad>& Quads() const { return quads_; }

    // Returns the entry's bounds; an entry without quads is not added. With `within`, the bounds are cut to it, and
    // an entry wholly outside it is dropped with its quads (a clipped picture that cannot show).
    Bounds2D Add(const SortKey& key, const DrawStyle& style, size_t firstQuad, int owner = -1,
                 const Bounds2D* within = nullptr);
    // A mask shape: where its picture's alpha exceeds the cut-off, entries of its scope count as inside.
    void AddMask(const Texture* texture, float alphaCutoff, size_t firstQuad);

    // Everything added until the matching CloseGroup is a member of the group.
    void OpenGroup(const SortKey& key);
    void CloseGroup();

    // Puts the entries in drawing order; Entries() then lists them back to front, leaving out those that do not
    // overlap `view` when one is given. May be called again with another view.
    void Sort(const Bounds2D* view = nullptr);
    // Everything added, in the order it was added.
    const std::vector<Entry>& Added() const { return entries_; }
    const std::vector<Entry>& Entries() const { return sorted_; }
    // The sorted entries (positions in Entries()) in the order Render draws them: runs of one style.
    const std::vector<int>& DrawOrder() const { return drawOrder_; }
    size_t MaskCount() const { return masks_.size(); }

    // Draws the sorted entries through the batch, writing each scope's masks into the stencil when an entry
    // needs them.
    void Render(SpriteBatch& batch) const;

private:
    struct Node {
        SortKey key;
        int parent = -1;  // index of the group's node, -1 at the top
        int entry = -1;   // index in entries_, -1 for a group
    };
    struct Mask {
        int scope = -1;
        const Texture* texture = nullptr;
        float cutoff = 0.0f;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
    };
    // A stretch of the drawing order whose entries share a style; its bounds cover them all.
    struct Run {
        DrawStyle style;
        bool joinable = false;  // masked entries keep runs of their own
        Bounds2D bounds;
        int head = -1;
        int tail = -1;
    };
    void DrawMasks(SpriteBatch& batch, int scope) const;
    void PlanDrawOrder();

    std::vector<Quad> quads_;
    std::vector<Entry> entries_;
    std::vector<Entry> sorted_;
    std::vector<Node> nodes_;
    std::vector<Mask> masks_;
    std::vector<int> openGroups_;  // node indices
    std::vector<int> children_;    // scratch for Sort
    std::vector<int> bucketStart_;
    std::vector<int> fill_;
    struct Frame {
        int next;
        int end;
    };
    std::vector<Frame> stack_;
    std::vector<Run> runs_;     // scratch for PlanDrawOrder
    std::vector<int> runNext_;  // the next entry of an entry's run, -1 at its end
    std::vector<int> drawOrder_;
    bool masksSorted_ = false;
};

}  // namespace engine
