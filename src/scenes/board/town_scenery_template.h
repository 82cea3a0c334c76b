#pragma once
// The town around the board as a place: the roads between the board, the building plots and the sights, the sea
// in the south-east, and the trees, bushes and stones on the free ground. Layout only; nothing here is touched
// by the game.
namespace engine {
class Object;
class Tilemap;
class World;
}  // namespace engine
class BoardMap;

// Lays the roads and the sea into the ground tilemap and scatters the plants and stones under parent.
void TownSceneryTemplate(engine::World& world, engine::Object& parent, engine::Tilemap& ground, const BoardMap& map);
