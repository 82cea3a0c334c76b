#pragma once
// Where an item's picture lives: the item configuration names a picture by its resource path
// ("Sprites/Items/wheat_1"), and the pictures are drawn from the "items" atlas ("items/basic/wheat_1").
#include <string>
#include <string_view>

// The atlas path of an item picture's resource path; a path that is already an atlas path comes back as it is.
std::string ItemAtlasSprite(std::string_view resourcePath);
