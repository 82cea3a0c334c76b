#pragma once
// The templates of the chain-info modal, in its two layouts, and of the chest-info modal.
#include "engine/core/object.h"
#include "engine/core/world.h"

// A plain item's or a producer's chain: the product rows beside the producer and its building.
engine::Object& ChainInfoModal2Template(engine::World& world);
// Any other item's own chain, with what it is worth where it is a consumable.
engine::Object& ChainInfoModalTemplate(engine::World& world);
// A chest: its picture, opening time and the items it may hold.
engine::Object& ChestInfoModalTemplate(engine::World& world);
