#pragma once
// The picture of an item id, for every screen that shows an item away from the board (order cards, customers'
// bubbles, the info bar).
#include <string>
#include <string_view>

// The atlas path of the picture of an item id ("26-3"): its chain's level entry drawn from the "items" atlas. Empty
// for an id whose chain or level the configuration lacks.
std::string ItemSprite(std::string_view itemID);
