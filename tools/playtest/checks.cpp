/*
 * Judges a running game from three sides: the live board and balances, the content of a saved
 * game, and the errors logged. The problem checks stop at the first fault and answer with a
 * sentence, so an empty string means that none was found. SavedStateText flattens a saved game
 * into lines that FirstDifference walks in step, which makes line order part of the comparison;
 * lists without a fixed order are therefore sorted first. Only ErrorLog keeps state between calls,
 * a list filled by the logger and emptied by Take under one mutex.
 */
#include "checks.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <flatbuffers/flatbuffers.h>

#include "board/base_merge_item.h"
#include "board/item_data.h"
#include "board/item_manager.h"
#include "engine/core/world.h"
#include "player/user_data.h"
#include "schema/game_play_data_generated.h"

namespace playtest {

namespace {

std::string CellText(const Cell& c) {
    return std::to_string(c.x) + "," + std::to_string(c.y);
}

// An absent list and an empty one both give an empty string, while a null element shows as "-".
// Order is kept, so two lists with the same words in another order compare as different.
template <class V>
std::string Strings(const V* list) {
    std::string out;
    if (!list) return out;
    for (const auto* s : *list) out += (s ? s->str() : std::string("-")) + " ";
    return out;
}

// A list the game keeps as a set, in a word order that a reload may change.
template <class V>
std::string SortedStrings(const V* list) {
    std::vector<std::string> words;
    if (list)
        for (const auto* s : *list) words.push_back(s ? s->str() : std::string("-"));
    std::sort(words.begin(), words.end());
    std::string out;
    for (const std::string& w : words) out += w + " ";
    return out;
}

// Writes each pair as key:value with a space after it: the pairs (3, 1) and (3, 2) become "3:1 3:2
// ".
template <class V>
std::string Pairs(const V* list) {
    std::string out;
    if (!list) return out;
    for (const auto* p : *list) out += p ? std::to_string(p->Key()) + ":" + std::to_string(p->Val()) + " " : "- ";
    return out;
}

// An absent string reads the same as an empty one, so that change alone is no difference between
// two saves.
std::string Str(const flatbuffers::String* s) {
    return s ? s->str() : "";
}

}  // namespace

// Works in three passes: from cells to records and their objects, from the registry back to the
// cells, then from the scene's objects back to the records. The first pass fills cellOf, on which
// the other two rely.
std::string BoardProblem(const UserData& user, const ItemManager& registry, engine::World& world) {
    // Keyed by the record's address, not its itemID, since many records may share one ID.
    std::map<const ItemData*, Cell> cellOf;
    for (const auto& [cell, item] : user.tileData) {
        // A cell may be present with no record; it is an empty cell and counts for nothing.
        if (!item) continue;
        // emplace refuses a key it already holds, which here means that an earlier cell has the
        // same record.
        if (!cellOf.emplace(item.get(), cell).second) return item->itemID + " stands on two cells";
        const BaseMergeItem* object = item->mergeItem.Get();
        if (!object || object->itemData != item || object->cellPosition != cell) {
            return item->itemID + " at " + CellText(cell) + " is not linked to its object";
        }
    }
    std::size_t listed = 0;
    for (const auto& [family, levels] : registry.GetItemIndex()) {
        for (const auto& [level, items] : levels) {
            for (const auto& item : items) {
                ++listed;
                if (item->family != family || item->orderInChain != level || !cellOf.contains(item.get())) {
                    return item->itemID + " is listed in the registry but stands on no cell";
                }
            }
        }
    }
    // The loop above has shown that whatever is listed is on the board, but not the reverse. Ten
    // records on the board with nine listed means one was left out; eleven listed means one was
    // listed twice.
    if (listed != cellOf.size()) {
        return std::to_string(listed) + " items listed in the registry for " + std::to_string(cellOf.size()) +
               " on the board";
    }
    std::vector<BaseMergeItem*> objects;
    for (const auto& root : world.Roots()) root->GetAllInChildren(objects);
    for (const BaseMergeItem* object : objects) {
        // An object waiting to be destroyed can still hang in the tree after its record has gone,
        // so it must not count as a stray; nor do inactive ones.
        if (object->object().DestroyPending() || !object->object().ActiveInHierarchy()) continue;
        if (!object->itemData) continue;  // a picture of an item (the reward queue's flight), not a board item
        if (!cellOf.contains(object->itemData.get())) {
            return "the object of " + object->itemData->itemID + " at " + CellText(object->cellPosition) +
                   " has no record on the board";
        }
    }
    return "";
}

// Zero is allowed. Only the first negative balance is named, in the order coins, gems, energy, XP.
std::string BalanceProblem(const UserData& user) {
    if (user.coins < 0) return "coins are negative: " + std::to_string(user.coins);
    if (user.gems < 0) return "gems are negative: " + std::to_string(user.gems);
    if (user.energy < 0) return "energy is negative: " + std::to_string(user.energy);
    if (user.xp < 0) return "XP is negative: " + std::to_string(user.xp);
    return "";
}

std::string SavedStateText(std::span<const std::uint8_t> bytes, std::int32_t* energy) {
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    // The accessors below follow offsets stored in the bytes without checking them, so
    // verification has to come first.
    if (!packets::VerifyGamePlayDataFBSBuffer(verifier)) return "";
    const packets::GamePlayDataFBS& game = *packets::GetGamePlayDataFBS(bytes.data());
    std::ostringstream out;
    if (const auto* u = game.User()) {
        out << "coins " << u->Coins() << "\ngems " << u->Gems() << "\nxp " << u->Xp() << "\nlast energy buy "
            << u->LastEnergyBuy() << "\nenergy buys " << u->EnergyBuyCount() << "\nlast bubble "
            << u->LastBubbleSpawnTime() << "\n";
        // Energy goes out through the pointer and not into the text. The caller's variable stays
        // untouched when the bytes fail verification or hold no user table.
        if (energy) *energy = u->Energy();
    }
    // A missing table leaves out its lines altogether, so a table present in only one of two saves
    // shows up as a difference.
    if (const auto* g = game.GameState()) {
        if (g->Items()) {
            for (const auto* i : *g->Items()) {
                out << "item " << Str(i->ItemID());
                if (const auto* p = i->Position()) out << " at " << p->X() << "," << p->Y() << "," << p->Z();
                out << " chest end " << i->ChestOpenEndTime() << " locked " << Str(i->LockedItemID()) << "/"
                    << i->LockedLevel() << " bubble " << Str(i->DuplicateBubbleID()) << " products "
                    << Strings(i->ProducerSpawnerOutputs()) << " rewards";
                if (i->ChestRewards()) {
                    // A locked reward has an L straight after its ID.
                    for (const auto* r : *i->ChestRewards()) out << " " << Str(r->ItemID()) << (r->Locked() ? "L" : "");
                }
                out << "\n";
            }
        }
        if (g->Buildings()) {
            for (const auto* b : *g->Buildings()) {
                out << "building " << b->SectionID() << "/" << b->BuildingID();
                if (const auto* p = b->Position()) out << " at " << p->X() << "," << p->Y();
                out << " end " << b->BuildEndTime() << " rotated " << b->Rotated() << " building "
                    << b->BuildInProgress();
                if (const auto* c = b->CropData()) out << " crop " << c->LastCropTime();
                if (const auto* f = b->FactoryData()) {
                    out << " slots " << f->SlotsUnlocked();
                    if (f->ProcessingItems()) {
                        for (const auto* s : *f->ProcessingItems())
                            out << " [" << s->SlotIndex() << " " << Str(s->ProcessingID()) << " " << s->ProcessEndTime()
                                << "]";
                    }
                }
                out << "\n";
            }
        }
        // Discovered items are sorted, but the area lists that follow keep their saved order.
        out << "discovered " << SortedStrings(g->UnlockedItems()) << "\nareas";
        if (g->UnlockedAreas())
            for (auto a : *g->UnlockedAreas()) out << " " << a;
        out << "\nareas ready";
        if (g->AreasReadyToUnlock())
            for (auto a : *g->AreasReadyToUnlock()) out << " " << a;
        out << "\nresets " << Pairs(g->ResetCounts()) << "\n";
    }
    if (const auto* t = game.Tasks()) {
        out << "orders " << Pairs(t->ActiveTasks()) << "\ndone " << Pairs(t->CompletedTasks()) << "\nwalk-in "
            << Pairs(t->ActiveAuxTasks()) << "\n";
        if (t->ActiveAuxTasksData()) {
            // Kept by key in no fixed order: compared sorted.
            std::vector<std::string> lines;
            for (const auto* a : *t->ActiveAuxTasksData()) {
                // Each order gets its own stream, so that sorting moves it as one whole line.
                std::ostringstream line;
                line << "walk-in order " << Str(a->TaskId());
                if (const auto* i = a->TaskInfo())
                    line << " " << i->Order() << " " << Str(i->Td()) << " " << Strings(i->Ir()) << "| "
                         << Strings(i->Ri());
                lines.push_back(line.str());
            }
            std::sort(lines.begin(), lines.end());
            for (const std::string& line : lines) out << line << "\n";
        }
        out << "walk-in spawn " << t->LastAuxTasksSpawnTime() << "\ndelivering ";
        if (const auto* d = t->DeliveringTask()) out << d->Key() << ":" << d->Val();
        out << " until " << t->DeliveryEndTime() << "\nlast cyclic " << t->LastCyclicTaskId() << "\n";
    }
    // The queue is left unsorted: a changed order of rewards counts as a difference.
    out << "reward queue " << Strings(game.RewardsQueue()) << "\n";
    if (const auto* s = game.Shop()) {
        out << "deals";
        if (s->DailyDeals())
            for (const auto* d : *s->DailyDeals())
                out << " " << d->Order() << ":" << Str(d->ItemId()) << ":" << d->Cost();
        out << " next " << s->NextDailyDealsTime() << " refreshes " << s->DailydealsRefreshCount() << "\n";
    }
    out << "captions " << SortedStrings(game.CaptionsShown()) << "\n";
    if (game.NpcWalkInPositions()) {
        for (const auto* n : *game.NpcWalkInPositions()) {
            out << "customer " << n->Position() << " " << Str(n->CharacterName());
            if (const auto* k = n->TaskID()) out << " " << k->Key() << ":" << k->Val();
            out << "\n";
        }
    }
    out << "truck " << game.TruckUnlocked() << "\n";
    return out.str();
}

// With "a" and "b" on two lines as saved and only "a" as loaded, the answer is: saved "b", loaded
// "(nothing)". Two empty texts also count as equal, so an empty answer alone doesn't prove that
// either side held a saved game.
std::string FirstDifference(const std::string& saved, const std::string& loaded) {
    std::istringstream a(saved), b(loaded);
    std::string x, y;
    while (true) {
        // Both streams are read before either result is tested, which keeps them on the same line
        // number.
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return "";
        // The placeholder keeps an ended text from matching an empty line on the other side.
        if (!moreA) x = "(nothing)";
        if (!moreB) y = "(nothing)";
        if (x != y) return "saved \"" + x + "\", loaded \"" + y + "\"";
    }
}

// Loggers may write from other threads, so the list is swapped for an empty one under the mutex
// that the sink base class holds while logging.
std::vector<std::string> ErrorLog::Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(errors_, {});
}

// The base class calls this with mutex_ already held; locking it again here would deadlock.
void ErrorLog::sink_it_(const spdlog::details::log_msg& msg) {
    // The payload is a view with no promised terminator, so it is copied before c_str is used.
    const std::string text(msg.payload.data(), msg.payload.size());
    // Critical messages rank above err and are kept too. Verbose mode changes only the printing,
    // so an error is then both kept and printed.
    if (msg.level >= spdlog::level::err) errors_.push_back(text);
    if (verbose_ && msg.level >= spdlog::level::warn) fprintf(stderr, "[game] %s\n", text.c_str());
}

}  // namespace playtest
