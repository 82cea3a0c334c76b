#pragma once
// The names of the preference keys: the enciphered store's (ZRPlayerPrefs) and the platform's plain one.
#include <string_view>

namespace Prefs {

// The chosen language, in the enciphered store.
inline constexpr std::string_view CurrLang = "curr-lang";

namespace NetworkPrefs {
inline constexpr std::string_view CurrentPort = "cp";  // the router port last connected to
inline constexpr std::string_view UserId = "user_id";
inline constexpr std::string_view GameCode = "game_code";
inline constexpr std::string_view userName = "display_name";
// The store's price cache; a product id follows the first two.
inline constexpr std::string_view StorePrice = "price::";
inline constexpr std::string_view StoreDecimalPrice = "decimalPrice::";
inline constexpr std::string_view StoreSymbol = "symbol::";
inline constexpr std::string_view StoreCurrency = "currency::";
}  // namespace NetworkPrefs

namespace GamePrefs {
inline constexpr std::string_view TruckUnlock = "truck-unlock";
inline constexpr std::string_view XpMerge = "xp-merge";
inline constexpr std::string_view XpCollect = "xp-collect";
inline constexpr std::string_view DuplicateBubbleItem = "bubble-item-created";
inline constexpr std::string_view IsInfoBarOpen = "info-bar-status";
inline constexpr std::string_view EnableSound = "enable_sound";  // in the plain store
inline constexpr std::string_view GameReset = "game_reset";
}  // namespace GamePrefs

}  // namespace Prefs
