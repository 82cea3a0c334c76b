#pragma once
// The object templates of the town, each a plain function beside its component.
#include <glm/vec2.hpp>

#include "board/board_map.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

class Town;
class Truck;
// Fills the run's template table with the town's: the building store and the crop field. Templates belong to a
// run: every run registers them.
void RegisterTownTemplates();

// The population bar, built into a panel of the board scene's interface (its top row). The returned object is the
// bar that the scene shows from the third level; the counters live on a holder that stays active, so that they
// follow every building while the bar is hidden.
engine::Object& PopulationInfoTemplate(engine::World& world, engine::Object& panel);

// A walk-in customer: its figure, the bubble over its head and its menu. The game makes it by the path
// WalkInCustomer::kTemplatePath and puts it under a waiting place's holder.
engine::Object& WalkInCustomerTemplate(engine::World& world);

class FactoryModal;
class FactoryProcessingCard;
class FactorySlotPrefab;

// A factory or an animal shed: the building's parts, its ready tooltip, progress badge, skip popup with the recipe
// button, the glow and sparks of a product, and the lock of the sheep pen.
engine::Object& FactoryTemplate(engine::World& world);
// The recipe modal: a column down the left of the screen with the recipe card and three cooking slots.
engine::Object& FactoryModalTemplate(engine::World& world);
// The recipe card and one cooking slot, built into the modal's column.
FactoryProcessingCard& FactoryProcessingCardTemplate(engine::World& world, engine::Object& parent, FactoryModal& modal);
FactorySlotPrefab& FactorySlotPrefabTemplate(engine::World& world, engine::Object& parent, FactoryModal& modal,
                                             glm::vec2 at);
// The fourteen decorations of the map with their order icons and cleaning effects, the railway station and the
// dockyard, under `mapRoot`; the touch blocker of a repair goes on the interface's `canvas`.
Town& TownTemplate(engine::World& world, engine::Object& mapRoot, engine::Object& canvas, const BoardMap& map);
// The reward flights of a repair (XP and coins) on the interface's `canvas`, flying into the counters of `hud`.
void RewardFlightsTemplate(engine::World& world, engine::Object& canvas, engine::Object& hud);

// The delivery truck on the map's first truck stop, with its stops, pictures, effects, popup and sounds.
Truck& TruckTemplate(engine::World& world, engine::Object& mapRoot, const BoardMap& map);
// The building store: a sheet sliding up from the bottom with a tab and a row of cards for each section.
engine::Object& BuildingsStoreModalTemplate(engine::World& world);
// The HUD's store button with its badge, placed in a panel of the interface.
engine::Object& StoreHudTemplate(engine::Object& parent, glm::vec2 position, glm::vec2 anchor);

// A crop field: its ground and the crop at its stage, the building site, the tiles of move mode, the growth dial,
// the ripe marker with the harvest's picture and the skip popup.
engine::Object& CropFieldTemplate(engine::World& world);

// The clouds over a map area: a puff over each of its cells, with the signs of a locked and a ready area.
engine::Object& CloudAnimTemplate(engine::World& world, engine::Object& parent, const MapArea& area,
                                  const BoardMap& map);
