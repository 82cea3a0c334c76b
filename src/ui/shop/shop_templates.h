#pragma once
// The object templates of the shop: the shop modal with its cards, and the gem pack's thank-you screen.
#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"

class ShopCard;

// One card of the shop under `parent`: its picture, amount, stock, info button and buy button.
ShopCard& BuildShopCard(engine::Object& parent, std::string name);
// The shop: tabs, the scroll view of the daily deals, chests, coins and gems, its own counters and the gem burst.
engine::Object& ShopModalTemplate(engine::World& world);
// The thank-you for a gem pack: the pack, its gems and Continue.
engine::Object& PurchaseSuccessModalTemplate(engine::World& world);
