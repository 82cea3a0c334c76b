#pragma once
// Keeps the walk-in customers coming, for the board scene that owns the three waiting places. At scene start it
// puts back the saved customers; after a customer leaves, once the scene's wait has run out, it brings a random
// walk-in customer to place 0 or 1; and while the truck is broken it brings a story customer for each active order
// that none holds. Queued customers use places 0 and 1 only: place 2 serves story customers.
#include <cstdint>

#include "town/customers/walk_in_places.h"

class UserData;

namespace customer_queue {

inline constexpr float kStoryStagger = 1.5f;  // seconds between two story customers walking in

// Puts back the customer saved at a place, standing. False when it could not be set up.
bool RestoreCustomer(const WalkInPlaces& places, std::int32_t position);
// Brings a random walk-in customer to place 0 or 1, by a draw of 0 to 99 (below 50 prefers 0). False, bringing
// nobody, when both are taken: the queue then waits until a customer leaves. True when a place was free, also when no
// walk-in order could be made and nobody came, so that the queue tries again later.
bool BringNextCustomer(const WalkInPlaces& places);
// The same with the draw given.
bool BringNextCustomer(const WalkInPlaces& places, std::int32_t draw);
// Story customers for every active order that no place holds, while the truck is broken: the first at once, the
// others 1.5 s apart, in the free places from 0 up.
void BringAllCustomers(const WalkInPlaces& places);
// A start with the truck broken, nobody saved and no tutorial start due to bring anyone: the story customers, and
// in batch 1 only the one for the first active order. Without it a quit between two customers would leave no
// customer to deliver to.
void BringStoryCustomersAtStart(const WalkInPlaces& places);
// The first free place from 0 to 2, -1 when all three are taken.
std::int32_t GetEmptyWalkInIndex(const UserData& user);

}  // namespace customer_queue
