#pragma once
// The object templates of the town, each a plain function beside its component.
#include <glm/vec2.hpp>

#include "board/board_map.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

// Fills the run's template table with the town's: the building store and the crop field. Templates belong to a
// run: every run registers them.
void RegisterTownTemplates();

// The population bar, built into a panel of the board scene's interface (its top row). The returned object is the
// bar that the scene shows from the third level; the counters live on a holder that stays active, so that they
// follow every building while the bar is hidden.
engine::Object& PopulationInfoTemplate(engine::World& world, engine::Object& panel);

// The building store: a sheet sliding up from the bottom with a tab and a row of cards for each section.
engine::Object& BuildingsStoreModalTemplate(engine::World& world);
// The HUD's store button with its badge, placed in a panel of the interface.
engine::Object& StoreHudTemplate(engine::Object& parent, glm::vec2 position, glm::vec2 anchor);

// A crop field: its ground and the crop at its stage, the building site, the tiles of move mode, the growth dial,
// the ripe marker with the harvest's picture and the skip popup.
engine::Object& CropFieldTemplate(engine::World& world);

// The clouds over a map area: a bank of puffs along the area's strip of cells, pushed a little away from the
// board so that the open cells beside it stay clear, with the signs of a locked and a ready area.
engine::Object& CloudAnimTemplate(engine::World& world, engine::Object& parent, const MapArea& area,
                                  const BoardMap& map, glm::vec2 boardCentre);
