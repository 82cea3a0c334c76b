#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/geometry.h"
#include "engine/render/sprite_batch.h"

namespace engine {
namespace {

constexpr int kMaxStencilRef = 255;

// Whether two pictures' pixels can meet: rectangles that only share an edge cover no pixel twice.
bool Cross(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

bool operator<(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.byY != b.byY) return !a.byY;
    if (a.byY && a.y != b.y) return a.y > b.y;
    return false;
}

void DrawList::Clear() {
    quads_.clear();
    entries_.clear();
    sorted_.clear();
    drawOrder_.clear();
    nodes_.clear();
    masks_.clear();
    masksSorted_ = false;
    openGroups_.clear();
}

Bounds2D DrawList::Add(const SortKey& key, const DrawStyle& style, size_t firstQuad, int owner,
                       const Bounds2D* within) {
    if (firstQuad >= quads_.size()) return {};
    int scope = openGroups_.empty() ? -1 : openGroups_.back();
    auto count = static_cast<std::uint32_t>(quads_.size() - firstQuad);
    Bounds2D bounds = QuadsBounds(std::span(quads_).subspan(firstQuad, count));
    if (within) {
        if (!bounds.Overlaps(*within)) {
            quads_.resize(firstQuad);
            return {};
        }
        bounds = {glm::max(bounds.min, within->min), glm::min(bounds.max, within->max)};
    }
    entries_.push_back({key, style, static_cast<std::uint32_t>(firstQuad), count, scope, owner, bounds});
    nodes_.push_back({key, scope, static_cast<int>(entries_.size()) - 1});
    return bounds;
}

void DrawList::AddMask(const Texture* texture, float alphaCutoff, size_t firstQuad) {
    if (firstQuad >= quads_.size()) return;
    int scope = openGroups_.empty() ? -1 : openGroups_.back();
    masksSorted_ = false;
    masks_.push_back({scope, texture, alphaCutoff, static_cast<std::uint32_t>(firstQuad),
                      static_cast<std::uint32_t>(quads_.size() - firstQuad)});
}

void DrawList::OpenGroup(const SortKey& key) {
    int parent = openGroups_.empty() ? -1 : openGroups_.back();
    nodes_.push_back({key, parent, -1});
    openGroups_.push_back(static_cast<int>(nodes_.size()) - 1);
}

void DrawList::CloseGroup() {
    if (!openGroups_.empty()) openGroups_.pop_back();
}

void DrawList::Sort(const Bounds2D* view) {
    openGroups_.clear();
    const int n = static_cast<int>(nodes_.size());
    // Bucket the nodes by parent (bucket 0 is the top, bucket i + 1 the group at node i), keeping their order.
    bucketStart_.assign(n + 2, 0);
    for (const Node& node : nodes_) ++bucketStart_[node.parent + 2];
    for (int b = 1; b < n + 2; ++b) bucketStart_[b] += bucketStart_[b - 1];
    children_.resize(n);
    fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (int i = 0; i < n; ++i) children_[fill_[nodes_[i].parent + 1]++] = i;
    // A bucket holds its nodes in the order they were added, so ties broken by index keep that order, and a plain
    // sort (which takes no buffer) is as good as a stable one.
    auto byKey = [this](int a, int b) {
        if (nodes_[a].key < nodes_[b].key) return true;
        if (nodes_[b].key < nodes_[a].key) return false;
        return a < b;
    };
    for (int b = 0; b < n + 1; ++b) {
        auto first = children_.begin() + bucketStart_[b];
        auto last = children_.begin() + bucketStart_[b + 1];
        if (last - first > 1) std::sort(first, last, byKey);
    }
    // Walk the tree depth first, members of a group right where the group stands.
    sorted_.clear();
    sorted_.reserve(entries_.size());
    std::vector<Frame>& stack = stack_;
    stack.assign(1, {bucketStart_[0], bucketStart_[1]});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.end) {
            stack.pop_back();
            continue;
        }
        const Node& node = nodes_[children_[top.next++]];
        if (node.entry >= 0) {
            const Entry& e = entries_[node.entry];
            if (!view || e.bounds.Overlaps(*view)) sorted_.push_back(e);
        } else {
            int bucket = children_[top.next - 1] + 1;
            stack.push_back({bucketStart_[bucket], bucketStart_[bucket + 1]});
        }
    }
    if (!masksSorted_) {
        std::stable_sort(masks_.begin(), masks_.end(), [](const Mask& a, const Mask& b) { return a.scope < b.scope; });
        masksSorted_ = true;
    }
    PlanDrawOrder();
}

void DrawList::PlanDrawOrder() {
    // How many runs back an entry looks for one of its style: enough for pictures that alternate between a few
    // atlases, few enough that a long frame stays cheap.
    constexpr int kLookBack = 24;
    // A run whose bounds the entry crosses is looked at picture by picture, up to this many of them: the bounds of
    // a run of cards cover the gaps between them too.
    constexpr int kMostLookedAt = 64;
    const int n = static_cast<int>(sorted_.size());
    runs_.clear();
    runNext_.assign(sorted_.size(), -1);
    auto meets = [this](const Run& run, const Bounds2D& b) {
        if (!Cross(run.bounds, b)) return false;
        int looked = 0;
        for (int k = run.head; k >= 0; k = runNext_[k])
            if (++looked > kMostLookedAt || Cross(sorted_[k].bounds, b)) return true;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        const Entry& e = sorted_[i];
        const bool joinable = e.style.mask == MaskInteraction::None;
        int join = -1;
        if (joinable) {
            const int last = static_cast<int>(runs_.size()) - 1;
            // The earliest run it may join, so that the later runs stay free for the pictures that come after it:
            // the cards of a list then share their runs however their own pictures lie on one another.
            for (int r = last; r >= 0 && last - r < kLookBack; --r) {
                const Run& run = runs_[r];
                if (run.joinable && run.style.texture == e.style.texture && run.style.material == e.style.material &&
                    run.style.clip == e.style.clip)
                    join = r;
                if (meets(run, e.bounds)) break;
            }
        }
        if (join < 0) {
            runs_.push_back({e.style, joinable, e.bounds, i, i});
            continue;
        }
        Run& run = runs_[join];
        runNext_[run.tail] = i;
        run.tail = i;
        run.bounds.Include(e.bounds);
    }
    drawOrder_.clear();
    drawOrder_.reserve(sorted_.size());
    for (const Run& run : runs_)
        for (int k = run.head; k >= 0; k = runNext_[k]) drawOrder_.push_back(k);
}

void DrawList::DrawMasks(SpriteBatch& batch, int scope) const {
    auto first =
        std::lower_bound(masks_.begin(), masks_.end(), scope, [](const Mask& m, int s) { return m.scope < s; });
    for (auto it = first; it != masks_.end() && it->scope == scope; ++it)
        batch.DrawMask(std::span(quads_).subspan(it->firstQuad, it->quadCount), it->texture, it->cutoff);
}

void DrawList::Render(SpriteBatch& batch) const {
    constexpr int kNoScope = -2;
    int stencilScope = kNoScope;
    int ref = 0;
    for (const int index : drawOrder_) {
        const Entry& e = sorted_[index];
        if (e.style.mask == MaskInteraction::None) {
            batch.SetMaskTest(MaskTest::None, 0);
        } else {
            if (stencilScope != e.scope) {
                if (ref == 0 || ref == kMaxStencilRef) {
                    batch.ClearMasks();
                    ref = 0;
                }
                ++ref;
                batch.BeginMaskWrite(ref);
                DrawMasks(batch, e.scope);
                batch.EndMaskWrite();
                stencilScope = e.scope;
            }
            batch.SetMaskTest(e.style.mask == MaskInteraction::VisibleInside ? MaskTest::Inside : MaskTest::Outside,
                              ref);
        }
        batch.Draw(std::span(quads_).subspan(e.firstQuad, e.quadCount), e.style.texture, e.style.material);
    }
    batch.SetMaskTest(MaskTest::None, 0);
}

}  // namespace engine
