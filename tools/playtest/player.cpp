#include "player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "board/base_merge_item.h"
#include "board/building_data.h"
#include "board/building_item.h"
#include "board/chest_item.h"
#include "board/consumable_item.h"
#include "board/item_data.h"
#include "board/item_manager.h"
#include "board/producer_item.h"
#include "board/reward_queue.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "config/merge_chain_config.h"
#include "core/events/event_monitor.h"
#include "core/events/event_payloads.h"
#include "core/events/events.h"
#include "core/modals/base_modal.h"
#include "core/modals/modal_monitor.h"
#include "core/time/zr_time.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/collider2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "monkey.h"
#include "orders/task_drawer_button.h"
#include "orders/task_drawer_option.h"
#include "orders/task_list_drawer.h"
#include "orders/task_monitor.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "runner.h"
#include "scenes/board/merge_board_scene.h"
#include "town/crops/crop_field.h"
#include "town/customers/walk_in_customer.h"
#include "town/factory/factory.h"
#include "town/population_info.h"
#include "town/store/building_card.h"
#include "town/store/building_store_tab.h"
#include "town/store/buildings_store_modal.h"
#include "town/truck/truck.h"
#include "ui/info_bar/info_bar.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_mask.h"

namespace playtest {

namespace {

constexpr double kStuckMinutes = 90.0;  // minutes of play with no XP gained before the player gives up
constexpr double kIdleWait = 8.0;       // seconds a player watches when there is nothing to do
constexpr int kLastLevel = 20;
constexpr std::int32_t kDecorations = 14;  // the first order of batches 1 to 14 repairs one
constexpr std::array<std::int32_t, 7> kFactories{5, 10, 6, 3, 7, 8, 2};
constexpr double kFinishMinutes = 600.0;     // most play at the last level to finish the town
constexpr int kFreeCellsToSell = 5;          // a full board is cleared until this many cells are free
constexpr int kFreeCellsToSpawn = 2;         // a producer is tapped only with this many free cells left
constexpr std::int32_t kHouseSection = 1;    // the store's section of houses, which need room in the town
constexpr int kProducersInHand = 2;          // producers of one kind on the board before a factory's product waits
constexpr int kSpareEnergy = 30;             // energy kept back for what the orders need
constexpr double kOutOfReachMinutes = 2.0;   // how long a player gives up on something it cannot reach
constexpr double kNoteMinutes = 1.0;         // how often the run says how far it is
constexpr double kStoreLookMinutes = 3.0;    // how often a player looks in the building store
constexpr double kTruckLookMinutes = 0.5;    // how often a player taps the broken truck
constexpr double kFactoryLookMinutes = 2.0;  // how often a player looks at a factory's recipes

template <class T>
std::vector<T*> All(engine::World& world) {
    std::vector<T*> out;
    for (const auto& root : world.Roots()) root->GetAllInChildren(out);
    std::erase_if(out, [](T* c) { return c->object().DestroyPending() || !c->object().ActiveInHierarchy(); });
    return out;
}

class Player {
public:
    Player(Runner& run, int untilLevel, double restartEvery)
        : run_(run), untilLevel_(untilLevel), restartEvery_(restartEvery) {}

    // The guiding finger, as a new player follows it: where it points, until it hides.
    void WatchTheFinger() {
        EventMonitor& bus = *EventMonitor::Instance();
        fingerShown_ = bus.Listen(events::TapPointer, [this](const EventDataTapPointer& e) {
            finger_ = e.tapPosition;
            fingerOffset_ = e.offset;
            fingerTwice_ = e.isDoubleTap;
            fingerFollowed_ = 0;
        });
        fingerHidden_ = bus.Listen(events::DisablePointer, [this](const EventDataDisablePointer&) { finger_ = {}; });
    }

    void Play() {
        run_.ReachBoard();
        WatchTheFinger();
        NextRestart();
        double lastProgress = run_.PlayMinutes();
        std::int32_t lastXp = -1;
        int turns = 0;
        while (run_.Level() < untilLevel_) {
            if (!run_.OnBoard()) {
                run_.ReachBoard();
                WatchTheFinger();
            }
            const bool acted = Turn();
            if (!acted) Idle();
            if (run_.PlayMinutes() >= nextNote_) {
                nextNote_ = run_.PlayMinutes() + kNoteMinutes;
                const auto last = run_.LastActions();
                std::string wanted;
                for (const auto& [id, n] : Wanted()) wanted += fmt::format(" {}x{}", n, id);
                run_.Note(
                    fmt::format("{:.1f} minutes: level {}, {} XP, {} energy, {} coins, {} customers, {} items ({}); "
                                "wanted:{}; last: {}",
                                run_.PlayMinutes(), run_.Level(), User().xp, User().energy, User().coins,
                                All<WalkInCustomer>(World()).size(), Items().size(), BoardMix(), wanted,
                                last.empty() ? "-" : last.back()));
            }
            run_.CheckLog();
            if (++turns % 20 == 0) {
                run_.Wait(1.5);
                run_.Check();
            }
            if (run_.User()->xp != lastXp) {
                lastXp = run_.User()->xp;
                lastProgress = run_.PlayMinutes();
            } else if (run_.PlayMinutes() - lastProgress > kStuckMinutes) {
                run_.Fail(fmt::format("stuck: no XP gained in {:.0f} minutes of play at level {}", kStuckMinutes,
                                      run_.Level()));
            }
            if (restartEvery_ > 0.0 && run_.PlayMinutes() * 60.0 >= nextRestart_) {
                const bool save = run_.Chance()() % 2 == 0;
                run_.Restart(save);
                WatchTheFinger();
                run_.Check();
                NextRestart();
            }
        }
        if (untilLevel_ >= kLastLevel) PlayToTheEnd();
        run_.Wait(3.0);
        run_.Check();
        FindWayOut(run_);
    }

    // At the last level the town is finished too: every decoration repaired, every area open, every factory built.
    // What the last level brings may still be in hand, so play goes on a while before the run fails.
    std::string Unfinished() {
        std::string missing;
        // The done orders are kept for the open batch only: every batch before it is done whole.
        const std::int32_t open = run_.Batch();
        for (std::int32_t batch = 1; batch <= kDecorations; ++batch)
            if (batch >= open && std::find(User().completedTasks.begin(), User().completedTasks.end(),
                                           TaskID{batch, 1}) == User().completedTasks.end())
                missing += fmt::format(" decoration {}", batch);
        if (MergeBoardScene* scene = Scene())
            for (std::size_t area = 1; area < scene->lockedTilemaps.size(); ++area)
                if (!User().unlockedAreas.contains(static_cast<std::int32_t>(area)))
                    missing += fmt::format(" area {}", area);
        std::set<std::int32_t> built;
        for (Factory* f : All<Factory>(World()))
            if (f->exists && f->buildingType && !f->UnderConstruction() && !f->WaitingToInstall())
                built.insert(f->buildingType->buildingID);
        for (std::int32_t id : kFactories)
            if (!built.contains(id)) missing += fmt::format(" factory {}", id);
        return missing;
    }

    void PlayToTheEnd() {
        const double until = run_.PlayMinutes() + kFinishMinutes;
        std::string missing = Unfinished();
        std::int32_t lastXp = User().xp;
        double lastProgress = run_.PlayMinutes();
        for (int turns = 0; !missing.empty() && run_.PlayMinutes() < until; ++turns) {
            if (User().xp != lastXp) {
                lastXp = User().xp;
                lastProgress = run_.PlayMinutes();
            } else if (run_.PlayMinutes() - lastProgress > kStuckMinutes) {
                break;
            }
            if (run_.PlayMinutes() >= nextNote_) {
                nextNote_ = run_.PlayMinutes() + kNoteMinutes * 10.0;
                const PopulationInfo::Counters& people = PopulationInfo::State();
                std::string wanted;
                for (const auto& [id, n] : Wanted()) wanted += fmt::format(" {}x{}", n, id);
                run_.Note(
                    fmt::format("{:.1f} minutes: finishing the town, batch {}, {} people ({} coming) of {}, "
                                "still to do:{}; wanted:{}",
                                run_.PlayMinutes(), run_.Batch(), people.population, people.pendingPopulation,
                                people.populationCap, missing, wanted));
            }
            if (!run_.OnBoard()) {
                run_.ReachBoard();
                WatchTheFinger();
            }
            if (!Turn()) Idle();
            run_.CheckLog();
            if (turns % 20 == 19) {
                run_.Wait(1.5);
                run_.Check();
                missing = Unfinished();
            }
        }
        if (!missing.empty()) run_.Fail("the town is not finished at the last level:" + missing);
    }

private:
    void NextRestart() {
        if (restartEvery_ <= 0.0) return;
        std::uniform_real_distribution<double> around(0.2 * restartEvery_, 1.8 * restartEvery_);
        nextRestart_ = run_.PlayMinutes() * 60.0 + around(run_.Chance());
    }

    UserData& User() { return *run_.User(); }
    ItemManager& Registry() { return *ItemManager::Instance(); }
    engine::World& World() { return run_.World(); }
    MergeBoardScene* Scene() {
        auto scenes = All<MergeBoardScene>(World());
        return scenes.empty() ? nullptr : scenes.front();
    }

    // One thing a player would do next; false when there is nothing to do but wait.
    bool Turn() {
        if (HandleModal()) return true;
        if (TapUnderTheMask()) return true;
        if (FollowTheFinger()) return true;
        if (DeliverToCustomer()) return true;
        if (DeliverFromDrawer()) return true;
        if (CollectFromTown()) return true;
        if (TakeReward()) return true;
        if (Merge()) return true;
        if (UseConsumable()) return true;
        if (OpenChest()) return true;
        if (OpenArea()) return true;
        if (Build()) return true;
        if (RepairTruck()) return true;
        if (RunFactory()) return true;
        if (SellToMakeRoom()) return true;
        if (TapProducer()) return true;
        return false;
    }

    void Idle() {
        failedMerges_.clear();
        if (User().energy < kSpareEnergy) {
            // Nothing to do without energy: come back when some has refilled.
            const double refill = std::max(1, User().defaultRefillTime) * 20.0;
            run_.Away(refill, "waiting for energy");
            return;
        }
        run_.Wait(kIdleWait);
    }

    std::optional<glm::vec2> TouchPoint(const engine::Object& o) { return run_.TouchPoint(o); }

    // Brings a world point into the middle of the screen by dragging bare ground, as a person pans, and pinches
    // the view out when the camera goes no further.
    bool PanTo(glm::vec3 world, const std::string& what) {
        const glm::vec2 screen = run_.Options().screen;
        const glm::vec2 middle = screen * 0.5f;
        for (int attempt = 0; attempt < 4; ++attempt) {
            const glm::vec2 p = run_.ScreenOf(world);
            if (run_.Visible(p, 80.0f)) return true;
            const std::optional<glm::vec2> ground = BareGround();
            if (!ground) return false;
            glm::vec2 to = *ground + (middle - p);
            to = glm::clamp(to, glm::vec2(10.0f), screen - 10.0f);
            run_.Drag(*ground, to, "bare ground to bring in " + what, 0.4);
            run_.Wait(0.8);
            if (glm::distance(run_.ScreenOf(world), p) < 5.0f) {
                run_.Pinch(middle, 360.0f, 120.0f);
                run_.Wait(0.8);
            }
        }
        return run_.Visible(run_.ScreenOf(world), 40.0f);
    }

    std::optional<glm::vec2> BareGround() {
        const auto& touches = World().GetSystem<engine::EventSystem>();
        const glm::vec2 screen = run_.Options().screen;
        for (float dy = 0.0f; dy < screen.y * 0.35f; dy += 30.0f)
            for (float sy : {1.0f, -1.0f})
                for (float fx : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
                    const glm::vec2 p{screen.x * fx, screen.y * 0.5f + sy * dy};
                    if (run_.Visible(p, 60.0f) && touches.RaycastAll(p).empty()) return p;
                }
        return std::nullopt;
    }

    bool TapObject(const engine::Object& o, const std::string& what, bool twice = false) {
        std::optional<glm::vec2> p = TouchPoint(o);
        if (!p) {
            // Something out of reach is left alone for a while, as a person would give up on it.
            if (auto it = outOfReach_.find(&o); it != outOfReach_.end() && it->second > run_.PlayMinutes())
                return false;
            if (PanTo(o.transform().Position(), what)) p = TouchPoint(o);
            if (!p) {
                outOfReach_[&o] = run_.PlayMinutes() + kOutOfReachMinutes;
                return false;
            }
        }
        if (twice)
            run_.DoubleTap(*p, what);
        else
            run_.Tap(*p, what);
        return true;
    }

    // A control under `root` whose name is one of `names`, that a touch reaches.
    bool TapButton(engine::Object& root, std::initializer_list<std::string_view> names, const std::string& what) {
        const auto controls = run_.Controls(root);
        for (std::string_view name : names)
            for (const Runner::Control& c : controls)
                if (c.object->Name() == name) {
                    run_.Tap(c.at, what);
                    return true;
                }
        return false;
    }

    bool FollowTheFinger() {
        engine::Transform* target = finger_.Get();
        if (!target || fingerFollowed_ >= 4) return false;
        ++fingerFollowed_;
        const engine::Object& o = target->object();
        std::optional<glm::vec2> p = TouchPoint(o);
        const glm::vec2 world = run_.ScreenOf(target->Position() + fingerOffset_);
        if (!p && run_.Visible(world)) p = world;
        if (!p) return false;
        if (fingerTwice_)
            run_.DoubleTap(*p, "where the finger points, " + o.Name());
        else
            run_.Tap(*p, "where the finger points, " + o.Name());
        run_.Wait(0.8);
        return true;
    }

    // A tutorial mask darkens all but one HUD button, and takes every other touch: a player taps that button, and
    // closes the orders drawer again if that is what it opened.
    bool TapUnderTheMask() {
        std::vector<Tutorial*> tutorials;
        for (const auto& root : World().Roots()) root->GetAllInChildren(tutorials);
        for (Tutorial* t : tutorials) {
            const auto standing = [](const engine::Handle<TutorialMask>& m) {
                return m && m->object().ActiveInHierarchy();
            };
            engine::Object* button = nullptr;
            std::string what;
            if (standing(t->storeButtonMask)) {
                button = t->storeButton.Get();
                what = "the store button under the tutorial's mask";
            } else if (standing(t->truckButtonMask)) {
                button = t->truckButton.Get();
                what = "the truck button under the tutorial's mask";
            }
            if (!button) continue;
            const auto p = TouchPoint(*button);
            if (!p) return false;
            run_.Tap(*p, what);
            run_.Wait(1.0);
            if (TaskDrawerButton::State().bulletinOpen && !standing(t->truckButtonMask))
                if (const auto again = TouchPoint(*button)) {
                    run_.Tap(*again, "the truck button, to close the orders drawer");
                    run_.Wait(0.8);
                }
            // Whatever the store button opened is handled as any modal next turn.
            return true;
        }
        return false;
    }

    // ---- Modals ----

    bool HandleModal() {
        BaseModal* modal = run_.TopModal();
        if (!modal) {
            sameModalTurns_ = 0;
            return false;
        }
        const std::string name = modal->object().Name();
        if (name == lastModal_)
            ++sameModalTurns_;
        else
            sameModalTurns_ = 0;
        lastModal_ = name;
        if (sameModalTurns_ > 12) FindWayOut(run_);
        // A modal a sensible player goes on from with its one button, or leaves: it pays nothing and buys nothing.
        std::vector<std::pair<engine::Object*, glm::vec2>> reachable;
        for (const Runner::Control& c : run_.Controls(modal->object())) reachable.emplace_back(c.object, c.at);
        auto named = [&](std::initializer_list<std::string_view> names) -> std::optional<glm::vec2> {
            for (std::string_view n : names)
                for (const auto& [b, p] : reachable) {
                    std::string lower = b->Name();
                    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
                    if (lower.find(n) != std::string::npos) return p;
                }
            return std::nullopt;
        };
        const bool goOn = name.find("LevelUp") != std::string::npos || name.find("Captions") != std::string::npos ||
                          name.find("Cutscene") != std::string::npos || name.find("Info") != std::string::npos ||
                          name.find("Success") != std::string::npos;
        if (goOn) {
            if (const auto p = named({"claim", "collect", "continue", "next", "ok", "skip", "close"})) {
                run_.Tap(*p, "the way on in " + name);
            } else if (!reachable.empty()) {
                run_.Tap(reachable.front().second, "a button of " + name);
            } else {
                run_.Tap(glm::vec2(run_.Options().screen) * 0.5f, "the middle of " + name);
            }
        } else if (const auto p = named({"close", "cancel", "no", "later"})) {
            run_.Tap(*p, "the way out of " + name);
        } else {
            run_.Back();
        }
        run_.Wait(0.8);
        return true;
    }

    // ---- Orders ----

    std::map<std::string, int> Needed(const std::vector<std::string>& ids) {
        std::map<std::string, int> need;
        for (const std::string& id : ids) ++need[id];
        return need;
    }
    bool OnBoardNow(const std::map<std::string, int>& need) {
        for (const auto& [id, n] : need)
            if (Registry().GetItemCount(id) < n) return false;
        return !need.empty();
    }

    bool DeliverToCustomer() {
        for (WalkInCustomer* c : All<WalkInCustomer>(World())) {
            if (!c->allowTap || c->Leaving() || c->countByItemID.empty()) continue;
            std::map<std::string, int> need(c->countByItemID.begin(), c->countByItemID.end());
            if (c->batchID <= 0) {
                // A passer-by's order gets only what the town's own orders can spare.
                for (const std::string& id : TaskMonitor::Instance()->GetAllRequiredItemsForActiveTasks())
                    if (need.contains(id)) ++need[id];
            }
            if (!OnBoardNow(need)) continue;
            if (!c->MenuOpen() && !TapObject(c->object(), "customer " + c->character)) continue;
            run_.Wait(0.5);
            if (!TapButton(c->object(), {"Deliver"}, "Deliver for " + c->character)) continue;
            run_.Wait(2.5);
            return true;
        }
        return false;
    }

    bool DeliverFromDrawer() {
        MergeBoardScene* scene = Scene();
        if (!scene || !scene->truckButton || !scene->truckButton->ActiveInHierarchy()) return false;
        TaskMonitor& tasks = *TaskMonitor::Instance();
        bool any = false;
        for (const TaskID& key : User().activeTasks)
            if (!tasks.IsAssignedToCustomers(key) && OnBoardNow(Needed(tasks.GetRequiredItemsForTaskID(key))))
                any = true;
        // The truck takes one order at a time: while it is away its cards stay grey.
        if (!any || !(User().deliveringTask == TaskID{}) || User().deliveryEndTime > ZRTime::DeviceUtcNow())
            return false;
        TaskDrawerButton* button = scene->truckButton->Get<TaskDrawerButton>();
        if (!button) return false;
        const auto open = TouchPoint(*scene->truckButton.Get());
        if (!open) return false;
        run_.Tap(*open, "the truck button");
        run_.Wait(0.8);
        bool delivered = false;
        if (TaskListDrawer* drawer = button->taskListDrawer.Get()) {
            for (TaskDrawerOption* card : drawer->Cards()) {
                if (!card->button || card->button->grey) continue;
                if (!OnBoardNow(Needed(tasks.GetRequiredItemsForTaskID(card->taskID)))) continue;
                if (const auto p = TouchPoint(card->button->object())) {
                    run_.Tap(*p, "the order card of " + TaskMonitor::GetTaskIDString(card->taskID));
                    delivered = true;
                    run_.Wait(1.5);
                    break;
                }
            }
        }
        if (const auto close = TouchPoint(*scene->truckButton.Get())) run_.Tap(*close, "the truck button");
        run_.Wait(0.8);
        return delivered;
    }

    // Every item the active orders and the customers ask for, as counts.
    std::map<std::string, int> OrdersWant() {
        std::map<std::string, int> want;
        TaskMonitor& tasks = *TaskMonitor::Instance();
        for (const std::string& id : tasks.GetAllRequiredItemsForActiveTasks()) ++want[id];
        for (const std::string& id : tasks.GetAllRequiredItemsForActiveAuxTasks()) ++want[id];
        return want;
    }

    // The producer families whose items the orders ask for.
    std::set<ItemFamily> ProducersWanted(const std::map<std::string, int>& want) {
        std::set<ItemFamily> producers;
        for (const auto& [id, n] : want)
            if (const auto parent = Registry().GetProducerConfigFromChildFamily(ItemManager::GetFamily(id)))
                producers.insert(parent->family);
        return producers;
    }

    // The chains whose top, merged, makes a producer of `producer`: the chain info tells a player which.
    static std::vector<const ChainConfig*> ChainsMaking(ItemFamily producer) {
        std::vector<const ChainConfig*> out;
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        for (const auto& list : {configs.GetBasicItemsConfig(), configs.GetProducerSpawnerConfig()})
            if (list)
                for (const ChainConfig& chain : *list)
                    if (chain.childSpawner == producer && !chain.items.empty()) out.push_back(&chain);
        return out;
    }

    // The way to what the orders ask for: the items to keep and to merge up to, and every producer on the way.
    // A producer comes from a factory, whose inputs are then wanted, or from merging the top of another chain,
    // which is then climbed as an order's chain is, with its own producer wanted in turn, however deep it goes.
    struct Route {
        std::map<std::string, int> want;
        std::set<ItemFamily> producers;
    };
    Route Plan() {
        Route route{OrdersWant(), {}};
        const std::set<ItemFamily> first = ProducersWanted(route.want);
        std::vector<ItemFamily> todo(first.begin(), first.end());
        const std::vector<Factory*> factories = All<Factory>(World());
        while (!todo.empty()) {
            const ItemFamily producer = todo.back();
            todo.pop_back();
            if (producer == ItemFamily::None || !route.producers.insert(producer).second) continue;
            std::map<std::string, int> more;
            for (Factory* f : factories) {
                if (!f->exists || f->Locked() || f->Output().empty() || ItemManager::GetFamily(f->Output()) != producer)
                    continue;
                for (const InputItem& in : f->Recipe().inputs)
                    if (in.inputID) more[*in.inputID] = in.count;
            }
            if (ProducersOf(producer) < kProducersInHand)
                // The level past the top stands for the merge of two tops, which gives the producer instead.
                for (const ChainConfig* chain : ChainsMaking(producer))
                    more[ItemManager::GetItemID(chain->family, static_cast<std::int32_t>(chain->items.size()))] = 1;
            for (const auto& [id, n] : more) {
                route.want[id] = std::max(route.want[id], n);
                if (const auto parent = Registry().GetProducerConfigFromChildFamily(ItemManager::GetFamily(id)))
                    todo.push_back(parent->family);
            }
        }
        return route;
    }

    // What the orders ask for, and what it takes to make the producers they need.
    std::map<std::string, int> Wanted() { return Plan().want; }

    // ---- The board ----

    std::vector<std::shared_ptr<ItemData>> Items() {
        std::vector<std::shared_ptr<ItemData>> out;
        for (const auto& [cell, item] : User().tileData)
            if (item && item->mergeItem && !item->mergeItem->object().DestroyPending()) out.push_back(item);
        return out;
    }

    // What the board holds, by kind, for the notes: boxed and locked pieces, producers, chests, consumables and
    // the basic items, these last by id.
    std::string BoardMix() {
        int locked = 0, producers = 0, chests = 0, consumables = 0;
        std::map<std::string, int> basic;
        for (const auto& item : Items()) {
            if (item->lockedLevel != LockLevel::None) {
                ++locked;
                continue;
            }
            switch (Registry().GetItemType(item->itemID)) {
                case ItemType::ProducerSpawner: ++producers; break;
                case ItemType::Chest: ++chests; break;
                case ItemType::Consumable: ++consumables; break;
                default: ++basic[item->itemID];
            }
        }
        std::string out =
            fmt::format("{} locked, {} producers, {} chests, {} consumables;", locked, producers, chests, consumables);
        for (const auto& [id, n] : basic) out += fmt::format(" {}x{}", n, id);
        return out;
    }

    int ProducersOf(ItemFamily family) {
        int n = 0;
        for (const auto& item : Items())
            if (item->lockedLevel == LockLevel::None && item->family == family &&
                Registry().GetItemType(item->itemID) == ItemType::ProducerSpawner)
                ++n;
        return n;
    }

    int FreeCells() {
        std::vector<Cell> free;
        for (const auto& [cell, item] : User().tileData) {
            if (!TileMonitor::Instance()->GetNearestEmptyTiles(cell, free, 12)) continue;
            break;
        }
        return static_cast<int>(free.size());
    }

    // Which families the wanted items lead to, and how far up.
    static std::map<ItemFamily, int> Climbs(const std::map<std::string, int>& want) {
        std::map<ItemFamily, int> level;
        for (const auto& [id, n] : want) {
            const ItemFamily f = ItemManager::GetFamily(id);
            level[f] = std::max(level[f], ItemManager::GetOrderInChain(id));
        }
        return level;
    }

    bool Merge() {
        const std::map<std::string, int> want = Wanted();
        const std::map<ItemFamily, int> wantedLevel = Climbs(want);
        std::map<std::string, std::vector<std::shared_ptr<ItemData>>> free, boxed;
        for (const auto& item : Items()) {
            if (item->lockedLevel == LockLevel::None) {
                free[item->itemID].push_back(item);
            } else if (item->lockedLevel == LockLevel::Locked && item->lockedItemID) {
                boxed[*item->lockedItemID].push_back(item);
            }
        }
        struct Pair {
            std::shared_ptr<ItemData> from, to;
            int score;
        };
        std::vector<Pair> pairs;
        for (const auto& [id, list] : free) {
            const ItemType type = Registry().GetItemType(id);
            if (type == ItemType::Chest || type == ItemType::DuplicateBubbleItem) continue;
            const ItemFamily family = ItemManager::GetFamily(id);
            const int level = ItemManager::GetOrderInChain(id);
            if (level >= Registry().GetChainLength(family)) continue;
            // Keep what an order asks for as it is.
            const int keep = want.contains(id) ? want.at(id) : 0;
            const int spare = static_cast<int>(list.size()) - keep;
            int score = 1;
            if (wantedLevel.contains(family) && level < wantedLevel.at(family)) score = 10;
            if (type == ItemType::ProducerSpawner) score = 5;
            if (boxed.contains(id) && spare >= 1) pairs.push_back({list.front(), boxed.at(id).front(), score + 2});
            if (spare >= 2) {
                const auto& a = list[static_cast<std::size_t>(keep)];
                const auto& b = list[static_cast<std::size_t>(keep) + 1];
                pairs.push_back({a, b, score});
            }
        }
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.score > b.score; });
        for (const Pair& pair : pairs) {
            if (failedMerges_.contains(pair.from->itemID + ">" + std::to_string(pair.to->mergeItem->cellPosition.x) +
                                       "," + std::to_string(pair.to->mergeItem->cellPosition.y)))
                continue;
            BaseMergeItem& a = *pair.from->mergeItem.Get();
            BaseMergeItem& b = *pair.to->mergeItem.Get();
            auto pa = TouchPoint(a.object());
            auto pb = DropPoint(a, b);
            if (!pa || !pb) {
                PanTo((a.transform().Position() + b.transform().Position()) * 0.5f, "a pair");
                pa = TouchPoint(a.object());
                pb = DropPoint(a, b);
            }
            const std::string key =
                pair.from->itemID + ">" + std::to_string(b.cellPosition.x) + "," + std::to_string(b.cellPosition.y);
            if (!pa || !pb) {
                failedMerges_.insert(key);
                continue;
            }
            const std::int32_t before = Registry().GetItemCount(pair.from->itemID);
            run_.Drag(*pa, *pb, "merge " + pair.from->itemID, 0.3);
            run_.Wait(0.8);
            if (Registry().GetItemCount(pair.from->itemID) >= before) failedMerges_.insert(key);
            return true;
        }
        return false;
    }

    // Where to let go of `a` so that it lands on `b`'s cell: over `b`'s picture, as a person aims, or a little
    // above or below it where the picture overhangs another cell.
    std::optional<glm::vec2> DropPoint(const BaseMergeItem& a, const BaseMergeItem& b) {
        const engine::Object* picture = b.sprite.Get();
        const glm::vec3 at = picture ? picture->transform().Position() : b.transform().Position();
        for (float lift : {0.0f, 0.15f, -0.15f, 0.3f, -0.3f}) {
            const glm::vec2 p = run_.ScreenOf(at + glm::vec3(0.0f, lift, 0.0f));
            if (run_.Visible(p) && a.CellUnder(p) == b.cellPosition) return p;
        }
        return std::nullopt;
    }

    // Coins, gems and XP are used as soon as they have no twin to merge with; energy once the bar has room for it.
    bool UseConsumable() {
        for (const auto& item : Items()) {
            if (item->lockedLevel != LockLevel::None || Registry().GetItemType(item->itemID) != ItemType::Consumable)
                continue;
            auto* consumable = dynamic_cast<ConsumableItem*>(item->mergeItem.Get());
            if (!consumable || consumable->isDragging) continue;
            if (item->family == ItemFamily::Energy &&
                User().energy + consumable->Amount() > UserData::Shared().defaultMaxEnergy)
                continue;
            if (auto it = outOfReach_.find(&consumable->object());
                it != outOfReach_.end() && it->second > run_.PlayMinutes())
                continue;
            const Cell cell = consumable->cellPosition;
            if (!TapObject(consumable->object(), "use " + item->itemID, true)) continue;
            run_.Wait(0.8);
            // One that would not go is left alone for a while.
            if (auto still = User().tileData.find(cell); still != User().tileData.end() && still->second == item)
                if (BaseMergeItem* left = item->mergeItem.Get())
                    outOfReach_[&left->object()] = run_.PlayMinutes() + kOutOfReachMinutes;
            return true;
        }
        return false;
    }

    // A full board: the lowest item that nothing wanted asks for and that has no twin to merge with is sold
    // through the info bar, opened by its arrow if it is closed, as a player clears a cell.
    bool SellToMakeRoom() {
        if (FreeCells() >= kFreeCellsToSell) return false;
        const std::map<std::string, int> want = Wanted();
        const std::map<ItemFamily, int> climbs = Climbs(want);
        const auto onTheWay = [&](const ItemData& item) {
            const auto it = climbs.find(item.family);
            return it != climbs.end() && item.orderInChain < it->second;
        };
        std::map<std::string, int> count;
        for (const auto& item : Items())
            if (item->lockedLevel == LockLevel::None) ++count[item->itemID];
        std::shared_ptr<ItemData> junk;
        for (const auto& item : Items()) {
            if (item->lockedLevel != LockLevel::None || unsold_.contains(item->itemID) ||
                Registry().GetItemType(item->itemID) != ItemType::BasicItem || want.contains(item->itemID))
                continue;
            // A twin is kept to merge, unless the item is the top of its chain and merges no further.
            if (count[item->itemID] > 1 && item->orderInChain < Registry().GetChainLength(item->family)) continue;
            // What no wanted item is merged from goes first, then the lowest.
            if (!junk ||
                std::pair(onTheWay(*item), item->orderInChain) < std::pair(onTheWay(*junk), junk->orderInChain))
                junk = item;
        }
        if (!junk || !junk->mergeItem) return false;
        const std::string id = junk->itemID;
        for (InfoBar* bar : All<InfoBar>(World()))
            if (!bar->IsOpen() && TapButton(bar->object(), {"ArrowTouch"}, "the info bar's arrow")) run_.Wait(0.8);
        if (!TapObject(junk->mergeItem->object(), "the item to sell, " + id)) return false;
        run_.Wait(0.6);
        for (InfoBar* bar : All<InfoBar>(World())) {
            if (!bar->sellButton || !bar->sellButton->ActiveInHierarchy()) continue;
            if (const auto p = TouchPoint(*bar->sellButton.Get())) {
                run_.Tap(*p, "sell " + id);
                run_.Wait(0.8);
                if (Registry().GetItemCount(id) < count[id]) return true;
            }
        }
        unsold_.insert(id);  // it would not sell: another next time
        return true;
    }

    bool TapProducer() {
        if (User().energy <= 0 || FreeCells() < kFreeCellsToSpawn) return false;
        const std::map<std::string, int> want = Wanted();
        std::vector<BaseProducerSpawner*> producers;
        for (const auto& item : Items())
            if (item->lockedLevel == LockLevel::None)
                if (auto* p = dynamic_cast<BaseProducerSpawner*>(item->mergeItem.Get())) producers.push_back(p);
        if (producers.empty()) return false;
        // The producers whose family the orders (or a factory working for them) ask for, taking turns; any other,
        // whose items may merge up to a producer the orders need, while a little energy stays in hand.
        std::vector<BaseProducerSpawner*> wanted;
        for (BaseProducerSpawner* p : producers) {
            const ItemFamily family = p->itemData->family;
            if (std::any_of(want.begin(), want.end(), [&](const auto& w) {
                    const auto parent = Registry().GetProducerConfigFromChildFamily(ItemManager::GetFamily(w.first));
                    return parent && parent->family == family;
                }))
                wanted.push_back(p);
        }
        if (wanted.empty() && User().energy < kSpareEnergy) return false;
        const std::vector<BaseProducerSpawner*>& from = wanted.empty() ? producers : wanted;
        BaseProducerSpawner* chosen = from[producerTurn_++ % from.size()];
        const std::int32_t energy = User().energy;
        if (!TapObject(chosen->object(), "producer " + chosen->itemData->itemID, true)) return false;
        run_.Wait(0.6);
        if (User().energy == energy) {
            // It held back (an order's item is there already) or was busy: try another next time.
            ++producerTurn_;
            return ++producerMisses_ % 4 != 0;
        }
        return true;
    }

    bool OpenChest() {
        for (const auto& item : Items()) {
            auto* chest = dynamic_cast<BaseChestItem*>(item->mergeItem.Get());
            if (!chest || item->lockedLevel != LockLevel::None || chest->spent) continue;
            if (chest->IsChestIdle()) {
                if (FreeCells() < 1) continue;
                return TapObject(chest->object(), "the ready chest " + item->itemID, true);
            }
            if (chest->opened) continue;
            if (!chest->isPopupOpen) {
                if (!TapObject(chest->object(), "the chest " + item->itemID)) continue;
                run_.Wait(0.5);
            }
            // Only the free way to open it: its other buttons skip the wait for gems or tell about it.
            if (chest->openChestPopup &&
                TapButton(*chest->openChestPopup.Get(), {"Open", "OpenButton"}, "Open on the chest " + item->itemID)) {
                run_.Wait(0.5);
                return true;
            }
        }
        return false;
    }

    bool TakeReward() {
        if (User().rewardQueueItemIDs.empty() || FreeCells() < 1) return false;
        for (RewardQueue* q : All<RewardQueue>(World())) {
            if (!q->content || !q->content->ActiveInHierarchy()) continue;
            const std::size_t before = User().rewardQueueItemIDs.size();
            if (!TapObject(*q->content.Get(), "the reward queue")) continue;
            run_.Wait(0.6);
            return User().rewardQueueItemIDs.size() < before;
        }
        return false;
    }

    // ---- The town ----

    bool CollectFromTown() {
        for (Factory* f : All<Factory>(World())) {
            if (!f->ReadyTooltipShown() || FreeCells() < 1) continue;
            // A product waits in its factory while the board has producers of its kind to use up.
            if (!f->Output().empty() && ProducersOf(ItemManager::GetFamily(f->Output())) >= kProducersInHand) continue;
            if (auto it = resting_.find(&f->object()); it != resting_.end() && it->second > run_.PlayMinutes())
                continue;
            if (TapObject(f->object(), "the factory's product")) {
                run_.Wait(0.8);
                // A product that would not come out is left for a while.
                if (f->ReadyTooltipShown()) resting_[&f->object()] = run_.PlayMinutes() + kOutOfReachMinutes;
                return true;
            }
        }
        for (CropField* c : All<CropField>(World())) {
            if (!c->exists || c->UnderConstruction() || !c->Ripe() || FreeCells() < 1) continue;
            if (TapObject(c->object(), "the ripe field")) {
                run_.Wait(0.8);
                return true;
            }
        }
        for (BuildingItem* b : All<BuildingItem>(World())) {
            if (!b->exists || !b->WaitingToInstall()) continue;
            if (TapObject(b->object(), "the finished building")) {
                run_.Wait(1.0);
                return true;
            }
        }
        return false;
    }

    static int Price(const engine::Label* label) {
        if (!label) return -1;
        std::string digits;
        for (char c : label->text)
            if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
        return digits.empty() || digits.size() > 9 ? -1 : std::stoi(digits);
    }

    // Looks in the building store now and then, and builds the first building the coins pay for.
    bool Build() {
        if (run_.PlayMinutes() < nextStoreLook_) return false;
        nextStoreLook_ = run_.PlayMinutes() + kStoreLookMinutes;
        MergeBoardScene* scene = Scene();
        if (!scene || !scene->storeButton || !scene->storeButton->ActiveInHierarchy()) return false;
        if (!TapObject(*scene->storeButton.Get(), "the store button")) return false;
        run_.Wait(1.0);
        auto* store = dynamic_cast<BuildingsStoreModal*>(run_.TopModal());
        if (!store) return true;
        for (std::int32_t section : store->orderOfTabs) {
            if (auto tab = store->tabsBySectionID.find(section); tab != store->tabsBySectionID.end() && tab->second) {
                if (const auto p = TouchPoint(tab->second->object())) {
                    run_.Tap(*p, fmt::format("the store's tab {}", section));
                    run_.Wait(0.6);
                }
            }
            for (const auto& [id, handle] : store->cardByBuildingIDBySectionID[section]) {
                BuildingCard* card = handle.Get();
                if (!card || !card->object().ActiveInHierarchy() || card->constructed >= card->maxAvailable) continue;
                if (card->lockedMsg && card->lockedMsg->object().ActiveInHierarchy()) continue;
                // A house the town has no room for is left until a community makes room.
                if (section == kHouseSection && card->buildingType &&
                    card->buildingType->populationIncrease > BuildingCard::FreePopulationRoom())
                    continue;
                const int price = Price(card->constructionCost.Get());
                if (price < 0 || price > User().coins || !card->constructButton) continue;
                auto p = TouchPoint(*card->constructButton.Get());
                // A card past the edge of the row is brought in by swiping the row, as a person scrolls it.
                for (int swipe = 0; !p && swipe < 4; ++swipe) {
                    const glm::vec2 screen = run_.Options().screen;
                    const float y = Runner::Centre(card->object()).y;
                    if (y < 0.0f || y > screen.y) break;
                    const bool right = Runner::Centre(card->object()).x > screen.x * 0.5f;
                    const glm::vec2 from{screen.x * (right ? 0.75f : 0.25f), y};
                    const glm::vec2 to{screen.x * (right ? 0.25f : 0.75f), y};
                    run_.Drag(from, to, "the store's row of cards", 0.4);
                    run_.Wait(0.8);
                    p = TouchPoint(*card->constructButton.Get());
                }
                if (!p) continue;
                const std::string name = card->buildingName ? card->buildingName->text : "a building";
                run_.Tap(*p, "build " + name);
                run_.Wait(1.5);
                if (scene->editModeConfirmBtn && scene->editModeConfirmBtn->ActiveInHierarchy()) {
                    TapObject(*scene->editModeConfirmBtn.Get(), "confirm the place of " + name);
                    run_.Wait(1.5);
                    return true;
                }
            }
        }
        if (dynamic_cast<BuildingsStoreModal*>(run_.TopModal())) run_.Back();
        run_.Wait(0.8);
        return true;
    }

    // From its level on, the broken truck is tapped for its repair and, once the repair is done, for its unlock.
    bool RepairTruck() {
        if (User().truckUnlocked || run_.Level() < MergeBoardScene::State().truckUnlockLevel) return false;
        if (run_.PlayMinutes() < nextTruckLook_) return false;
        nextTruckLook_ = run_.PlayMinutes() + kTruckLookMinutes;
        for (Truck* truck : All<Truck>(World())) {
            if (TapObject(truck->object(), "the truck")) {
                run_.Wait(1.0);
                return true;
            }
        }
        return false;
    }

    // Now and then a factory's recipe modal: collect what its slots have made and make what the board allows.
    bool RunFactory() {
        if (run_.PlayMinutes() < nextFactoryLook_) return false;
        nextFactoryLook_ = run_.PlayMinutes() + kFactoryLookMinutes;
        auto factories = All<Factory>(World());
        std::erase_if(factories, [](Factory* f) {
            return !f->exists || f->UnderConstruction() || f->WaitingToInstall() || f->Locked() ||
                   f->ReadyTooltipShown();
        });
        if (factories.empty()) return false;
        Factory& factory = *factories[factoryTurn_++ % factories.size()];
        if (!factory.SkipPopupOpen()) {
            if (!TapObject(factory.object(), "a factory")) return false;
            run_.Wait(0.6);
        }
        if (!TapButton(factory.object(), {"Recipe"}, "the factory's recipes")) return true;
        run_.Wait(1.2);
        BaseModal* modal = run_.TopModal();
        if (!modal) return true;
        for (int i = 0; i < 3; ++i) {
            if (!TapButton(modal->object(), {"Collect"}, "Collect in the recipe modal")) break;
            run_.Wait(1.0);
        }
        if (WorthMaking(factory) && TapButton(modal->object(), {"Make"}, "Make in the recipe modal")) run_.Wait(1.0);
        if (run_.TopModal() == modal) run_.Back();
        run_.Wait(1.0);
        return true;
    }

    // A factory is set to work when the orders ask for what its producer gives, the board is short of that
    // producer, and what it takes is not itself wanted by an order.
    bool WorthMaking(Factory& factory) {
        if (factory.Output().empty()) return false;
        const ItemFamily family = ItemManager::GetFamily(factory.Output());
        const std::map<std::string, int> want = OrdersWant();
        if (!Plan().producers.contains(family) || ProducersOf(family) >= kProducersInHand) return false;
        for (const InputItem& in : factory.Recipe().inputs) {
            if (!in.inputID) continue;
            const int ordered = want.contains(*in.inputID) ? want.at(*in.inputID) : 0;
            if (Registry().GetItemCount(*in.inputID) < in.count + ordered) return false;
        }
        return true;
    }

    bool OpenArea() {
        if (User().areasReadyToUnlock.empty()) return false;
        MergeBoardScene* scene = Scene();
        if (!scene) return false;
        for (std::int32_t area : User().areasReadyToUnlock) {
            if (area < 0 || static_cast<std::size_t>(area) >= scene->lockedTilemaps.size()) continue;
            engine::Object* clouds = scene->lockedTilemaps[static_cast<std::size_t>(area)].Get();
            if (!clouds || !clouds->ActiveInHierarchy()) continue;
            if (TapObject(*clouds, fmt::format("the clouds over area {}", area))) {
                run_.Wait(1.5);
                return true;
            }
            // The spot the clouds are named by may lie under a neighbour's items: a tap on any of the area's
            // puffs opens it as well.
            if (auto it = resting_.find(clouds); it != resting_.end() && it->second > run_.PlayMinutes()) continue;
            std::vector<engine::BoxCollider2D*> puffs;
            clouds->GetAllInChildren(puffs);
            for (engine::BoxCollider2D* puff : puffs)
                if (const auto p = TouchPoint(puff->object())) {
                    run_.Tap(*p, fmt::format("a cloud over area {}", area));
                    run_.Wait(1.5);
                    // Clouds that would not open are left for a while.
                    if (!User().unlockedAreas.contains(area))
                        resting_[clouds] = run_.PlayMinutes() + kOutOfReachMinutes;
                    return true;
                }
        }
        return false;
    }

    Runner& run_;
    engine::Connection fingerShown_, fingerHidden_;
    engine::Handle<engine::Transform> finger_;
    glm::vec3 fingerOffset_{0.0f};
    bool fingerTwice_ = false;
    int fingerFollowed_ = 0;
    int untilLevel_;
    double restartEvery_;
    double nextRestart_ = 0.0;
    std::map<const engine::Object*, double> outOfReach_, resting_;
    double nextStoreLook_ = 0.0;
    double nextNote_ = 0.0;
    double nextTruckLook_ = 0.0;
    double nextFactoryLook_ = 0.0;
    std::size_t factoryTurn_ = 0;
    std::string lastModal_;
    int sameModalTurns_ = 0;
    std::size_t producerTurn_ = 0;
    int producerMisses_ = 0;
    std::set<std::string> failedMerges_;
    std::set<std::string> unsold_;
};

}  // namespace

void RunPlayer(Runner& run, int untilLevel, double restartEvery) {
    Player(run, untilLevel, restartEvery).Play();
}

}  // namespace playtest
