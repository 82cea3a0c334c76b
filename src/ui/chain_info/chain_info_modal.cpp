/*
 * Fills the chain info modal and answers its clicks. Initialize picks the chain or pair of chains
 * to show, fills the tile rows and the producer part, and ends by calling ShowInfo, which selects
 * one item and shows the messages for its type. A ChainInfoClick event reaches ShowInfo directly,
 * without refilling the rows. Initialize has to come first, because it stores the building IDs,
 * the producer's data and the items wanted by tasks that ShowInfo and the click handlers read
 * later. The grey flag of the visit button is also state: it decides whether a click opens the
 * store or visits a building.
 */
#include "ui/chain_info/chain_info_modal.h"

#include <algorithm>
#include <cctype>

#include <spdlog/spdlog.h>

#include "board/building_data.h"
#include "board/building_item.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"
#include "orders/task_monitor.h"
#include "player/user_monitor.h"
#include "ui/seams/board_scene_calls.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::TAP_CLIP, BaseModal::kTapVolume);
}

// Null when there is no ConfigMonitor or it has no config for the family, so callers test the
// result before using it.
std::shared_ptr<const ChainConfig> Chain(ItemFamily family) {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    return configs ? configs->GetBaseConfig(family) : nullptr;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Word `n` (from 0) of a name; a name with fewer words gives the whole name.
std::string Word(const std::string& name, std::size_t n) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t space = name.find(' ', at);
        const std::size_t end = space == std::string::npos ? name.size() : space;
        // Skips the empty pieces that leading or doubled spaces would give, so "Old  Barn" still
        // has "Barn" as word 1.
        if (end > at) words.push_back(name.substr(at, end - at));
        at = end + 1;
    }
    return n < words.size() ? words[n] : name;
}

// The family of the first or second product of a producer chain's first level.
std::optional<ItemFamily> Product(const ChainConfig& producer, std::size_t which) {
    // Reads the first level alone; a chain with no levels, a level that spawns nothing or a table
    // with too few entries gives nullopt.
    if (producer.items.empty() || !producer.items.front().producerSpawner) return std::nullopt;
    const auto& table = producer.items.front().producerSpawner->itemVsProb;
    if (which >= table.size()) return std::nullopt;
    return ItemManager::GetFamily(table[which].key.value_or(""));
}

// A handle that is unset or whose object is gone is passed over, which is what lets a layout leave
// out the optional parts.
void SetShown(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* live = o.Get()) live->SetActive(shown);
}
template <class C>
void SetShown(const engine::Handle<C>& c, bool shown) {
    // For a component handle the whole owning object is switched. Object handles pick the plain
    // overload above, as a non-template is preferred on an equal match.
    if (C* live = c.Get()) live->object().SetActive(shown);
}

}  // namespace

void ChainInfoModal::OnEnable() {
    Listen(events::ChainInfoClick, &ChainInfoModal::ShowInfo);
}

void ChainInfoModal::Test() {
    spdlog::info("Background");
}

// An item counts as seen once it is unlocked, or while a task asks for it, so players can
// recognise what they are asked to make. The task list is the one Initialize last gathered.
bool ChainInfoModal::Seen(const std::string& id) const {
    const UserMonitor* monitor = UserMonitor::Instance();
    const UserData* user = monitor ? monitor->GetUser() : nullptr;
    if (user && user->unlockedItems.contains(id)) return true;
    return std::find(itemsPresentTasks.begin(), itemsPresentTasks.end(), id) != itemsPresentTasks.end();
}

// Leaves factoryContainer and leftViewForSpawners alone; their visibility is set in Initialize,
// SetFactorySprite and ShowInfo.
void ChainInfoModal::HideMessages() {
    for (const auto* part : {&foundIn, &spawns, &noSpawnMsg, &lockedMsg, &msg}) SetShown(*part, false);
    SetShown(SecondaryMessage, false);
    for (const auto& picture : foundInSprites) SetShown(picture, false);
}

// Has to run before FillRow, which switches on just the tiles it fills: after an 8-level chain, a
// 5-level one would otherwise leave 3 old tiles on screen.
void ChainInfoModal::ResetRow(const std::vector<engine::Handle<ChainItemTile>>& row) {
    for (const auto& slot : row) {
        ChainItemTile* tile = slot.Get();
        if (!tile) continue;
        tile->object().SetActive(false);
        SetShown(tile->selected, false);
        SetShown(tile->baseBg, true);
        if (engine::UiImage* picture = tile->image.Get()) {
            picture->sprite = engine::SpriteRef(defaultImage);
            picture->grey = false;
        }
    }
}

void ChainInfoModal::FillRow(const std::vector<engine::Handle<ChainItemTile>>& row, const ChainConfig& chain,
                             const std::string& shownID, bool second) {
    // Levels beyond the number of tiles are not shown, and tiles beyond the number of levels stay
    // as ResetRow left them.
    const std::size_t count = std::min(row.size(), chain.items.size());
    for (std::size_t j = 0; j < count; ++j) {
        ChainItemTile* tile = row[j].Get();
        if (!tile) continue;
        const ItemConfig& level = chain.items[j];
        const std::string id = ItemManager::GetItemID(chain.family, level.order);
        tile->Initialize(id, chain.family, level.order, chain.itemType);
        if (engine::UiImage* picture = tile->image.Get())
            picture->sprite = engine::SpriteRef(
                Paths::SpritePaths::GetMergeItemSpritePath(chain.itemType, level.assetName.value_or("")));
        const bool shown = id == shownID;
        // The item the modal was opened for is shown in colour even if the player has not unlocked
        // it.
        const bool known = shown || Seen(id);
        SetShown(tile->selected, shown);
        SetShown(tile->baseBg, !shown);
        SetShown(tile->question, !known);
        if (engine::UiImage* picture = tile->image.Get()) picture->grey = !known;
        // When the selected item is in the second row, the scrollbar jumps to the opposite end
        // from the 1.0 that Initialize sets.
        if (shown && second)
            if (engine::Scrollbar* bar = scrollbar.Get()) bar->value = 0.0f;
        tile->object().SetActive(true);
        engine::Transform& t = tile->object().transform();
        // Centres the row on 0: four tiles at pitch 76 stand at -114, -38, 38 and 114. The
        // layout's own y is kept. A missing tile leaves its gap, because the place depends on j.
        const float offset = (static_cast<float>(j) - static_cast<float>(count - 1) * 0.5f) * tilePitch;
        t.SetAnchoredPosition({offset, t.AnchoredPosition().y});
    }
}

void ChainInfoModal::Initialize(Nodes::TaskItemInfo info, bool clickedOnProducer) {
    // Clears the old content before the first early return, so an item without a chain config
    // doesn't show the previous item's tiles or building.
    HideMessages();
    SetShown(factoryContainer, false);
    ResetRow(tiles);
    hasBuilding_ = false;

    std::shared_ptr<const ChainConfig> chain = Chain(info.family);
    if (!chain) return;
    // The top of a chain that turns into a producer shows that producer's chain.
    if (!clickedOnProducer && info.orderInChain >= static_cast<std::int32_t>(chain->items.size()) &&
        chain->childSpawner != ItemFamily::None) {
        info = TaskMonitor::Instance()->GetTaskItemInfo(ItemManager::GetItemID(chain->childSpawner, 1));
        chain = Chain(info.family);
        if (!chain) return;
    }

    // Without a producer the item's own chain fills a single row. With one, the rows show the
    // producer's first two products, so a basic item that is the second product appears in the
    // second row. If the first product has no config, `first` stays the item's own chain.
    std::shared_ptr<const ChainConfig> first = chain, second;
    std::shared_ptr<const ChainConfig> producer;
    if (info.itemType == ItemType::ProducerSpawner) producer = chain;
    if (info.itemType == ItemType::BasicItem && chain->parentSpawner != ItemFamily::None)
        producer = Chain(chain->parentSpawner);
    if (producer) {
        if (const auto family = Product(*producer, 0))
            if (auto products = Chain(*family)) first = products;
        if (const auto family = Product(*producer, 1)) second = Chain(*family);
    }

    if (engine::Label* title = header.Get()) title->text = info.itemName;
    const std::string firstName = first->familyName.value_or("");
    // Wording for one row: a family named "Wheat Goods" gives "Produces wheat goods" and the title
    // "Wheat Chain". The description is replaced below if there is a second row.
    if (engine::Label* line = producerDescription.Get()) line->text = kProduces + Lower(firstName);
    if (engine::Label* title = chainName.Get()) title->text = Word(firstName, 0) + kChain;

    // Gathered before any FillRow call, because Seen looks items up in this list. The assignment
    // drops the list of the previous opening, and the auxiliary tasks' items are then appended.
    itemsPresentTasks = TaskMonitor::Instance()->GetAllRequiredItemsForActiveTasks();
    if (const UserMonitor* monitor = UserMonitor::Instance(); monitor && monitor->GetUser())
        for (const auto& [key, data] : monitor->GetUser()->activeAuxTasksData)
            itemsPresentTasks.insert(itemsPresentTasks.end(), data.itemsRequired.begin(), data.itemsRequired.end());

    FillRow(tiles, *first, info.itemID, false);
    // Set before the second row is filled, or it would undo the scroll that FillRow makes for an
    // item selected there.
    if (engine::Scrollbar* bar = scrollbar.Get()) {
        bar->size = kScrollbarSize;
        bar->value = 1.0f;
    }

    // A producer can list the same family twice in its table; one row is enough then.
    if (second && second->family != first->family) {
        SetShown(secondRow, true);
        ResetRow(tiles2);
        FillRow(tiles2, *second, info.itemID, true);
        // Two names have to fit on the line, so the first is cut to one word: "Wheat Goods" and
        // "Egg Goods" give "Produces wheat & egg goods".
        const std::string secondName = second->familyName.value_or("");
        if (engine::Label* line = producerDescription.Get())
            line->text = kProduces + Lower(Word(firstName, 0)) + " & " + Lower(secondName);
        if (engine::Label* title = chainName2.Get()) title->text = Word(secondName, 0) + kChain;
    } else {
        SetShown(secondRow, false);
    }

    // The producer and the building that makes it; hidden where the item has no producer.
    const bool plain = info.itemType == ItemType::BasicItem;
    const bool isProducer = info.itemType == ItemType::ProducerSpawner;
    SetShown(leftViewForSpawners, (plain && producer) || isProducer);
    // A basic item points to its producer at level 1, while a producer points to itself at its own
    // level. producerItemInfoData keeps that choice for OnClickProducer.
    if (plain && producer) {
        SetFactorySprite(producer->family);
        SetSpawnerSprite(producer->family);
        producerItemInfoData.itemID = ItemManager::GetItemID(producer->family, 1);
        producerItemInfoData.family = producer->family;
        producerItemInfoData.orderInChain = 1;
        producerItemInfoData.itemTyp = producer->itemType;
    } else if (isProducer) {
        SetFactorySprite(info.family);
        SetSpawnerSprite(info.family);
        producerItemInfoData.itemID = info.itemID;
        producerItemInfoData.family = info.family;
        producerItemInfoData.orderInChain = info.orderInChain;
        producerItemInfoData.itemTyp = info.itemType;
    }

    // Comes after the rows and SetFactorySprite, since ShowInfo marks the selected tile and reads
    // hasBuilding_.
    EventDataBasicItemInfo shown;
    shown.itemID = info.itemID;
    shown.family = info.family;
    shown.orderInChain = info.orderInChain;
    shown.itemTyp = info.itemType;
    ShowInfo(shown);
    // Last of all, so that the layout is worked out from the parts that ended up visible.
    if (container) engine::LayoutSystem::Rebuild(container->object());
}

void ChainInfoModal::ShowInfo(const EventDataBasicItemInfo& payload) {
    const auto chain = Chain(payload.family);
    // orderInChain 1 to size maps to index 0 to size - 1; outside that range `level` is null and
    // the header keeps its text. The pointer looks into the config, which the local `chain` keeps
    // alive.
    const ItemConfig* level =
        chain && payload.orderInChain >= 1 && payload.orderInChain <= static_cast<std::int32_t>(chain->items.size())
            ? &chain->items[static_cast<std::size_t>(payload.orderInChain - 1)]
            : nullptr;
    if (engine::Label* title = header.Get(); title && level) title->text = level->itemName.value_or("");
    HideMessages();
    for (const auto* row : {&tiles, &tiles2})
        for (const auto& slot : *row)
            if (ChainItemTile* tile = slot.Get()) {
                // Compares IDs across both rows, so the former selection is cleared in the same
                // pass; an ID that is in neither row leaves no tile selected.
                const bool on = tile->itemID == payload.itemID;
                SetShown(tile->selected, on);
                SetShown(tile->baseBg, !on);
            }
    // For an unseen item factoryContainer is not touched here and keeps the state it had, while
    // foundIn may still be switched on below.
    if (Seen(payload.itemID)) {
        SetShown(foundIn, true);
        SetShown(factoryContainer, hasBuilding_);
    }
    switch (payload.itemTyp) {
        case ItemType::BasicItem:
        case ItemType::ProducerSpawner: SetShown(foundIn, true); break;
        case ItemType::Consumable: {
            const std::int32_t v = level && level->consumable ? level->consumable->value : 0;
            // HideMessages has just hidden these pictures, so the one used here must be switched
            // on again; the rest stay hidden.
            if (!foundInSprites.empty())
                if (engine::UiImage* picture = foundInSprites.front().Get(); picture && level) {
                    picture->sprite = engine::SpriteRef(Paths::SpritePaths::GetMergeItemSpritePath(
                        ItemType::Consumable, level->assetName.value_or("")));
                    picture->object().SetActive(true);
                }
            // Undoes what the seen test above may have switched on, so this has to come after it.
            for (const auto* part : {&lockedMsg, &foundIn, &factoryContainer, &msg, &leftViewForSpawners})
                SetShown(*part, false);
            SetShown(SecondaryMessage, true);
            // A value of 1 with family Coin reads "1 Coin" and 25 reads "25 Coins". A family
            // without a unit is logged and the label's text stays as it was.
            const char* unit = nullptr;
            switch (payload.family) {
                case ItemFamily::Coin: unit = v < 2 ? " Coin" : " Coins"; break;
                case ItemFamily::Gem: unit = v < 2 ? " Gem" : " Gems"; break;
                case ItemFamily::Energy: unit = " Energy"; break;
                case ItemFamily::Xp: unit = " XP"; break;
                default: break;
            }
            if (!unit) {
                spdlog::error(kTypeFailed);
            } else if (engine::Label* worth = SecondaryMessage.Get()) {
                worth->text = std::to_string(v) + unit;
            }
            break;
        }
        default: break;
    }
}

void ChainInfoModal::SetFactorySprite(ItemFamily producerFamily) {
    const ItemManager* registry = ItemManager::Instance();
    const auto where = registry ? registry->GetSectionAndBuildingIDForProducer(producerFamily) : std::nullopt;
    // Kept for ShowInfo, which runs again on each tile click without looking the building up. With
    // no building found, the method leaves the stored IDs unchanged.
    hasBuilding_ = where.has_value();
    SetShown(factoryContainer, hasBuilding_);
    if (!where) return;
    buildingSectionID = where->sectionID;
    buildingID = where->buildingID;
    TileMonitor* board = TileMonitor::Instance();
    if (engine::UiImage* picture = factoryImage.Get()) {
        picture->sprite = engine::SpriteRef(
            board ? board->GetBuildingSprites(buildingSectionID, buildingID, kFarmLevel).value_or("") : std::string());
        picture->transform().SetSizeDelta(buildingSectionID == 3 ? kCropFieldSize : kBuildingSize);
        picture->grey = false;
    }
    // Stays empty if the config, the section or the building type is missing.
    std::string name;
    if (ConfigMonitor* configs = ConfigMonitor::Instance())
        if (const auto buildings = configs->GetBuildingsConfig())
            if (const auto section = buildings->sections.find(buildingSectionID); section != buildings->sections.end())
                if (const auto kind = section->second.buildingTypes.find(buildingID);
                    kind != section->second.buildingTypes.end())
                    name = kind->second.buildingName.value_or("");
    if (engine::Label* title = factoryName.Get()) title->text = name;
    // A one-word name is visited whole.
    if (engine::Label* visit = visitText.Get()) visit->text = kVisit + Word(name, 1);
    // Cleared first, because the flag may still be set from an earlier item whose building the
    // player did not own.
    if (engine::UiImage* button = visitButtonImage.Get()) button->grey = false;
    // With none of these buildings on the board the button turns into a store link. Grey is more
    // than a look here: OnClickVisitButton reads it to choose the store, so the flag and the text
    // must change together.
    if (registry && registry->GetBuildingCount(buildingSectionID, buildingID) == 0) {
        if (engine::UiImage* picture = factoryImage.Get()) picture->grey = true;
        if (engine::UiImage* button = visitButtonImage.Get()) button->grey = true;
        if (engine::Label* visit = visitText.Get()) visit->text = kFindInStore;
    }
}

void ChainInfoModal::SetSpawnerSprite(ItemFamily producerFamily) {
    const auto chain = Chain(producerFamily);
    if (!chain || chain->items.empty()) return;
    // The picture and name are those of the producer's first level, whatever level the modal was
    // opened for.
    const ItemConfig& first = chain->items.front();
    if (engine::UiImage* picture = autoProducerSpawnerSprite.Get()) {
        picture->sprite = engine::SpriteRef(
            Paths::SpritePaths::GetMergeItemSpritePath(ItemType::ProducerSpawner, first.assetName.value_or("")));
        const UserMonitor* monitor = UserMonitor::Instance();
        const UserData* user = monitor ? monitor->GetUser() : nullptr;
        // Looks at unlocked items alone, not at tasks as Seen does; with no user loaded the
        // picture is grey.
        picture->grey = !(user && user->unlockedItems.contains(ItemManager::GetItemID(producerFamily, 1)));
    }
    if (engine::Label* name = producerName.Get()) name->text = first.itemName.value_or("");
}

void ChainInfoModal::OnClickVisitButton() {
    CloseModal(false);
    const engine::UiImage* button = visitButtonImage.Get();
    if (button && button->grey) {
        board_scene_calls::OpenBuildingsStore(buildingSectionID);
        return;
    }
    ItemManager* registry = ItemManager::Instance();
    if (!registry) return;
    // Buildings are listed by section and then by building ID, and the first of the kind is the
    // one visited. If nothing is found at any step, the click just closes the modal.
    const auto section = registry->GetBuildingsList().find(buildingSectionID);
    if (section == registry->GetBuildingsList().end()) return;
    const auto kind = section->second.find(buildingID);
    if (kind == section->second.end() || kind->second.empty() || !kind->second.front()) return;
    BuildingItem* building = kind->second.front()->buildingItem.Get();
    if (!building) return;
    // Aims the camera 1.66 units above the building's own position and takes 0.3 seconds to get
    // there.
    EventDataMoveCam move;
    move.to = building->transform().Position() + kVisitLift;
    move.time = kVisitSeconds;
    move.zoom = kVisitZoom;
    move.ease = engine::Ease::InOutQuad;
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(events::MoveCam, move);
    // Passes the building an empty pointer event, so it reacts as to a player's tap. This doesn't
    // wait for the camera.
    engine::PointerEventData none;
    building->OnPointerClick(none);
}

void ChainInfoModal::OnClickProducer() {
    PlayTap();
    const auto chain = Chain(producerItemInfoData.family);
    if (!chain) return;
    // A producer that no other chain makes has nowhere further to lead, so its own info is shown
    // in the open modal. Otherwise the modal is opened for the top item of the first chain its
    // parent produces.
    if (chain->parentSpawner == ItemFamily::None) {
        ShowInfo(producerItemInfoData);
        return;
    }
    const auto parent = Chain(chain->parentSpawner);
    const auto product = parent ? Product(*parent, 0) : std::nullopt;
    const auto products = product ? Chain(*product) : nullptr;
    if (!products || products->items.empty()) return;
    const std::string lastItemID = ItemManager::GetItemID(products->family, products->items.back().order);
    spdlog::info("lastItemID: {}", lastItemID);
    // The last item's order can equal its chain's length, which Initialize would take as a reason
    // to jump to the child producer's chain; true prevents that.
    if (ModalMonitor* modals = ModalMonitor::Instance())
        modals->OpenChainInfoModal(TaskMonitor::Instance()->GetTaskItemInfo(lastItemID), true);
}
