#pragma once
// The run's table from resource path to object template, for the parts the scenes bring.
namespace scenes {

// The board's items under "Prefabs/Items/...", the paths the board model loads by an item's kind.
void RegisterBoardTemplates();

}  // namespace scenes
