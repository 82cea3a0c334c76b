#pragma once
// The object templates of the town, each a plain function beside its component.
#include "engine/core/object.h"
#include "engine/core/world.h"

// The population bar, built into a panel of the board scene's interface (its top row). The returned object is the
// bar that the scene shows from the third level; the counters live on a holder that stays active, so that they
// follow every building while the bar is hidden.
engine::Object& PopulationInfoTemplate(engine::World& world, engine::Object& panel);

// A walk-in customer: its figure, the bubble over its head and its menu. The game makes it by the path
// WalkInCustomer::kTemplatePath and puts it under a waiting place's holder.
engine::Object& WalkInCustomerTemplate(engine::World& world);
