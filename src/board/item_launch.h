#pragma once
// What producers and opened chests share when they give out items: the two-tap rule, the launch of one entry of
// their list onto the nearest free cell, and the leaving of a giver that has nothing left.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "board/base_merge_item.h"
#include "board/item_data.h"
#include "core/time/date_time.h"
#include "player/cell.h"

namespace item_launch {

inline constexpr double kSecondTapSeconds = 2.0;  // device UTC clock
inline constexpr float kToastSeconds = 2.0f;
inline constexpr float kSpawnVolume = 0.3f;
inline constexpr const char* kNoSpaceToast = "Not enough space, consider selling or collecting items!";
inline constexpr const char* kNotPresentToast = "Item Not Present";

// The steps of every tap on a giver, in order: "trigger-timer-popup" with its instance id, the tap time kept in
// `lastSpawnTime`, `pulse` (told whether the tap is the second), the selection taken and "select-object" at its
// local position. A tap is the second when the last came at most 2 s before and nothing else was selected in
// between. Answers whether it was.
bool TakeTap(BaseMergeItem& giver, DateTime& lastSpawnTime, const std::function<void(bool second)>& pulse);

// One launch from a list of `count` entries: with a free cell near `from`, a uniformly drawn entry is taken out
// through `take` (which removes entry i and answers its item id) and made on that cell. Null when nothing was
// made: no free cell (the list untouched), an id no chain has at that level, or a failed creation (the entry
// gone in both cases); the toasts are shown here.
std::shared_ptr<ItemData> LaunchOne(Cell from, std::size_t count, const std::function<std::string(std::size_t)>& take);

// The launch of an opened chest whose time is up: its rewards are rolled on the first launch and kept in its
// record; with any left, `beforeLaunch` runs (the tap hint goes) and one reward is launched as above. `left` is
// what remains. Null when nothing was made.
std::shared_ptr<ItemData> LaunchChestReward(BaseMergeItem& chest, const std::function<void()>& beforeLaunch,
                                            std::size_t& left);

// A giver that has given its last entry leaves the board at once: its record goes from the cell it stands on,
// and only when that cell still holds it, so a save made while the giver fades away does not bring it back full
// and nothing that stands there later is touched. Its object takes no more touches and is left to the caller to
// fade and destroy.
void LeaveBoard(BaseMergeItem& giver);

// A seed for a shake's points, from the run's chance.
std::uint64_t ShakeSeed();
// A uniform draw of 0 to `count` - 1 from the same chance (an expired bubble's coin).
std::int32_t Draw(std::int32_t count);

}  // namespace item_launch
