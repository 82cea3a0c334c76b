/*
 * Maps an item family to the spelling of its enumerator, and to its decimal number when no case
 * matches. The number matters because the configuration conversions cast stored values to
 * ItemFamily without testing them, so a value without a name can reach this function.
 */
#include "config/item_family.h"

std::string ItemFamilyName(ItemFamily family) {
    // Matching on enumerators, unlike the indexed table behind ConfigTypeName, makes the result
    // independent of their numeric values and of the order of the cases. There is no default
    // label, so a compiler that warns about unhandled enumerators can point to a family that was
    // added without a name here.
    switch (family) {
        // The absent family gives the word "None", not an empty string.
        case ItemFamily::None: return "None";
        case ItemFamily::Coin: return "Coin";
        case ItemFamily::Gem: return "Gem";
        case ItemFamily::Energy: return "Energy";
        case ItemFamily::Xp: return "Xp";
        case ItemFamily::EnergyChest: return "EnergyChest";
        case ItemFamily::NormalChest: return "NormalChest";
        case ItemFamily::SpecialChest: return "SpecialChest";
        case ItemFamily::LockedItem: return "LockedItem";
        case ItemFamily::DuplicateBubbleItem: return "DuplicateBubbleItem";
        case ItemFamily::WheatAutoProducerSpawner: return "WheatAutoProducerSpawner";
        case ItemFamily::Wheat: return "Wheat";
        case ItemFamily::CornAutoProducer: return "CornAutoProducer";
        case ItemFamily::Corn: return "Corn";
        case ItemFamily::SugarCaneAutoProducer: return "SugarCaneAutoProducer";
        case ItemFamily::SugarCane: return "SugarCane";
        case ItemFamily::CottonAutoProducer: return "CottonAutoProducer";
        case ItemFamily::Cotton: return "Cotton";
        case ItemFamily::TimberAutoProducer: return "TimberAutoProducer";
        case ItemFamily::Timber: return "Timber";
        case ItemFamily::MilkAutoProducer: return "MilkAutoProducer";
        case ItemFamily::Milk: return "Milk";
        case ItemFamily::WoolAutoProducer: return "WoolAutoProducer";
        case ItemFamily::Wool: return "Wool";
        case ItemFamily::EggAutoProducer: return "EggAutoProducer";
        case ItemFamily::Egg: return "Egg";
        case ItemFamily::BakeryAutoProducer: return "BakeryAutoProducer";
        case ItemFamily::Bakery: return "Bakery";
        case ItemFamily::IcecreamAutoProducer: return "IcecreamAutoProducer";
        case ItemFamily::Icecream: return "Icecream";
        case ItemFamily::TextileAutoProducer: return "TextileAutoProducer";
        // The digit belongs to the name: these are two separate families, not the numeric
        // fallback.
        case ItemFamily::Textile1: return "Textile1";
        case ItemFamily::Textile2: return "Textile2";
        case ItemFamily::FurnitureAutoProducer: return "FurnitureAutoProducer";
        case ItemFamily::Furniture: return "Furniture";
        case ItemFamily::MilkProduct: return "MilkProduct";
        case ItemFamily::MechTools: return "MechTools";
        case ItemFamily::MechScrews: return "MechScrews";
        case ItemFamily::MechProducer: return "MechProducer";
        case ItemFamily::Fruits: return "Fruits";
        case ItemFamily::FruitProducer: return "FruitProducer";
        case ItemFamily::Bag: return "Bag";
        case ItemFamily::Makeup: return "Makeup";
        case ItemFamily::BagProducer: return "BagProducer";
        case ItemFamily::SportsOut: return "SportsOut";
        case ItemFamily::SportsIn: return "SportsIn";
        case ItemFamily::SportsProducer: return "SportsProducer";
        case ItemFamily::Candy: return "Candy";
        case ItemFamily::CandyProducer: return "CandyProducer";
        case ItemFamily::CosmeticProducer: return "CosmeticProducer";
    }
    // The cast is required because a scoped enumeration does not convert to a number by itself. A
    // negative value keeps its sign, so -1 would give "-1".
    return std::to_string(static_cast<std::int32_t>(family));
}
