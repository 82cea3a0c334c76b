#pragma once
// Turns a saved game back into the player state, bringing it into line with the current configuration and clock
// on the way: energy is caught up for the time spent away, items of chains that moved get their new ids,
// buildings other than houses go to their fixed positions, orders and walk-in customers that the order
// configuration no longer knows are dropped, and areas that the player's level has reached are offered again.
//
// Board items and buildings are made through the board model, which enters them in the record's cells and in
// the item registry. An entry that the configuration does not know (a family, a level, a building kind) is
// logged and skipped, and the rest loads; the count of skipped entries tells the caller whether the saved game
// loaded in full.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "player/user_data.h"

namespace packets {
struct GamePlayDataFBS;
}

class UserFbsToStruct {
public:
    // Fills `user`, a record fresh from its constructor, from a verified saved game. Answers the number of
    // entries skipped: 0 when everything loaded. The board model files the items and buildings in the run's
    // player state, so `user` is UserMonitor's record.
    static std::int32_t GetUserDataFromFBS(UserData& user, const packets::GamePlayDataFBS& fbs);

    // The same from the bytes of a saved game, which are verified first. None when they do not hold a saved
    // game; `user` is then untouched.
    static std::optional<std::int32_t> GetUserDataFromBytes(UserData& user, std::span<const std::uint8_t> bytes);

    // The id that a saved basic item `currID` moves to because its chain changed, or the empty text when it stays:
    // an item whose producer no longer yields its family becomes the first family it does yield, at the same
    // level or that chain's last; the top level of a chain with a child producer becomes that producer's first
    // level.
    static std::string GetReplacedItemID(std::string_view currID);

    // Whether `itemID` names a level of a chain the configuration knows.
    static bool IsKnownItemID(std::string_view itemID);

    // Catches the energy up for the game-clock time since `savedAt`, with the refill timer as saved. A clock that
    // went back counts as no time passed.
    static void CatchUpEnergy(UserData& user, DateTime savedAt);
};
