#pragma once
// The object templates of the interface's modals, each a plain function beside its modal, and their registration
// under "Prefabs/Modals/" by the names the modal stack opens.
#include "engine/core/object.h"
#include "engine/core/world.h"

// Fills the run's template table with the interface's modals, the story's among them. Templates belong to a run: every
// run registers them.
void RegisterUiTemplates();

// The level-up celebration: rays behind a cream panel, the level on a big star, the chests and buildings of the
// level, and the Awesome button.
engine::Object& LevelUpModalTemplate(engine::World& world);
// The energy purchase: the energy a purchase gives, its price in gems (or free) on the buy button, and the
// countdown to the day's new prices.
engine::Object& BuyEnergyModalTemplate(engine::World& world);
