#pragma once
// The parts every board item template shares: the touch box over the cell, the body whose animator lifts, pops
// and lands the item, the picture on the body, the order mark and the sparkle of a merge. The kinds of item build
// on them and add their own covers, icons and effects.
#include <memory>

#include <glm/vec3.hpp>

#include "board/base_merge_item.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"

namespace item_parts {

// Where the picture stands above the cell's bottom corner, so its ground shadow sits on the diamond's middle.
inline constexpr glm::vec3 kPictureOffset{0.0f, 0.6f, 0.0f};

// The body's moods: at rest; lifted and breathing while a drag points at its match; popping out of a merge;
// popping with a shake when the merge opened a locked item; squashed on landing after a flight ("itemFall"), and
// with a spin for an XP item ("itemFallXp").
std::shared_ptr<const engine::AnimatorController> ItemController();

// A handful of stars and sparks thrown up and out of a new item.
void SetUpSparkle(engine::ParticleSystem& sparkle);
// Little stars left behind along a flight.
void SetUpTrail(engine::ParticleSystem& trail);

struct ItemBody {
    engine::Object& root;
    engine::SortingGroup& group;
    engine::Animator& animator;  // on the body: hover, merge, lock merge and landing
    engine::Object& picture;     // the child that carries the picture
    engine::SpriteRenderer& rend;
    engine::Object& mark;
    engine::ParticleSystem& sparkle;
    engine::ParticleSystem& trail;
};

// The shared tree under a root named `name`.
ItemBody MakeItemBody(engine::World& world, const char* name);

// Hands the component the shared parts.
void Link(BaseMergeItem& item, const ItemBody& body);

}  // namespace item_parts
