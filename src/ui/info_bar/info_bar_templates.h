#pragma once
// The templates of the item info bar along the bottom of the board screen and of the info tab beside the board.
#include "engine/core/object.h"
#include "engine/core/world.h"

class InfoBar;
class InfoTab;

// The bar under `parent`, a rectangle that spans the screen, at the middle of its bottom edge.
InfoBar& BuildInfoBar(engine::World& world, engine::Object& parent);
// The tab under `parent`, at the middle of its right edge.
InfoTab& BuildInfoTab(engine::World& world, engine::Object& parent);
