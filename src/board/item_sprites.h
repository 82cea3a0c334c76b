#pragma once
// Where an item's picture lives: the item configuration names a picture by its resource path
// ("Sprites/Items/wheat_1"), and the pictures are drawn from the "items" atlas ("items/basic/wheat_1").
#include <string>
#include <string_view>

// The atlas path of an item picture's resource path; a path that is already an atlas path comes back as it is.
std::string ItemAtlasSprite(std::string_view resourcePath);

// The atlas path of the picture of an item id ("26-3"): its chain's level entry drawn from the "items" atlas. Empty
// for an id whose chain or level the configuration lacks.
std::string ItemSprite(std::string_view itemID);
