/*
 * Places a building on its land cells, shows it as a site or a finished house, and answers taps
 * and long presses on it. A placed building enters through Initialize, which needs its record and
 * cell set first; a decoration has no record and enters through InitializeDummy from Start. Both
 * read the kind's size, place the parts, fill the popup, choose the pictures and add the collider.
 * Footprint turns an origin and that size into cells, and claiming, freeing and checking land as
 * well as laying tiles go through it. The touch methods share the TouchMonitor flags with the rest
 * of the board, so whatever a building claims there it must give back.
 */
#include "board/building_item.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/building_sprites.h"
#include "board/seams/later_parts.h"
#include "board/tile_monitor.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/resource_files.h"
#include "core/time/timer_skip.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/collider2d.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr float kBounceSeconds = 0.1f;
// Both factors apply to the resting height: a height of 1 goes to 0.95, then 1.05, then back to 1,
// in three steps of 0.1 seconds.
constexpr float kBounceSquash = 0.95f;
constexpr float kBounceStretch = 1.05f;
constexpr float kTileMoveSeconds = 0.4f;  // an item making room for a product slides this long
constexpr float kArrowDrop = 0.17f;       // the long-press arrows sit this far below the footprint's far corner
// One blocked cell gives this order to the green and red tiles of the whole footprint, not just to
// its own tile.
constexpr int kBlockedTileOrder = 4;
constexpr int kFreeTileOrder = -1;

void Show(const engine::Handle<engine::Object>& obj, bool show) {
    if (engine::Object* o = obj.Get()) o->SetActive(show);
}

// Switches the whole object that carries the component; a handle whose part is gone is passed
// over.
template <class C>
void ShowOwner(const engine::Handle<C>& part, bool show) {
    if (C* c = part.Get()) c->object().SetActive(show);
}

// Null for a part at the root, so callers test the result before they use it.
engine::Object* ParentOf(engine::Component& part) {
    return part.transform().Parent() ? &part.transform().Parent()->object() : nullptr;
}

}  // namespace

// Needs the UserMonitor and its userData to exist already; neither is checked here.
UserData& BuildingItem::User() const {
    return *UserMonitor::Instance()->userData;
}

glm::vec3 BuildingItem::CellWorld(Cell cell) const {
    return TileMonitor::Instance()->CellToWorld(cell);
}

// Records the scales and positions the template gave, before any tween or placement changes them.
// Later steps go back to these values instead of reading the current ones, which may be halfway
// through a bounce.
void BuildingItem::Awake() {
    cam = TouchMonitor::State().cam;
    const glm::ivec2 screen = world().input().ScreenSize();
    // The halves are whole numbers: a screen 1125 wide gives 562.
    screenCenter = glm::vec3(screen.x / 2, screen.y / 2, 0);
    // The arrows are hidden through their common parent, the same group that SetBaseTiles moves as
    // one.
    if (engine::SpriteRenderer* first = arrows[0].Get())
        if (engine::Object* group = ParentOf(*first)) group->SetActive(false);
    if (engine::Object* b = buildingParent.Get()) {
        buildingDefaultScale = b->transform().LocalScale();
        buildingRestPosition = b->transform().LocalPosition();
    }
    if (engine::Object* uc = ucBuildingParent.Get()) {
        ucBuildingDefaultScale = uc->transform().LocalScale();
        ucBuildingRestPosition = uc->transform().LocalPosition();
    }
    if (WorldUIScaler* popup = buildPopup.Get()) buildPopupScale = popup->transform().LocalScale();
    if (engine::UiImage* icon = buildInProgressIcon.Get())
        if (engine::Object* marker = ParentOf(*icon)) buildInProgressIconScale = marker->transform().LocalScale();
    if (engine::ParticleSystem* fx = buildCompleteEffect1.Get()) particleScale = fx->transform().LocalScale();
}

// Only a decoration sets itself up here. Any other building waits for Initialize, because it
// cannot be shown without its record.
void BuildingItem::Start() {
    if (houseType != HouseType::Dummy) return;
    InitializeDummy();
    SetBuildPopup(false);
}

// TapItem goes through a filter because this building sends it too; the other two events close the
// popup whoever caused them.
void BuildingItem::OnEnable() {
    Listen(events::Tapped, &BuildingItem::OnTapOutside);
    Listen(events::SelectObject, [this](const EventDataVector3*) { OnTapOutside(); });
    Listen(events::TapItem, &BuildingItem::OnTapOtherItem);
}

void BuildingItem::OnDisable() {
    // A touch or a move cut off with the object (a scene load, a cancelled purchase) leaves no flag behind.
    TouchMonitor::Shared& flags = TouchMonitor::State();
    // Each shared flag is cleared only if this building holds it, so disabling one building does
    // not end a touch or a move that belongs to another.
    if (touchEnabled) flags.isTouchPresent = false;
    if (editEnabled) flags.isEditing = false;
    touchEnabled = false;
    editEnabled = false;
    isDragging = false;
    longPressRunning = false;
}

// Expects buildingData, buildingCellPosition and exists to be set, and the record's section and
// kind to be configured. The size is read first because the tiles, the popup's place and the
// collider all depend on it.
void BuildingItem::Initialize() {
    greenTiles.clear();
    redTiles.clear();
    blackTiles.clear();
    whiteTiles.clear();
    if (!cam) cam = TouchMonitor::State().cam;

    const auto config = ConfigMonitor::Instance()->GetBuildingsConfig();
    const auto section = config->sections.find(buildingData->sectionID);
    // Points into the configuration instead of copying the entry, so that entry must stay in place
    // for as long as the building uses it.
    buildingType = &section->second.buildingTypes.at(buildingData->buildingID);
    tilesX = buildingType->tilesX;
    tilesY = buildingType->tilesY;
    // A kind of 2 by 3 gets 6 tiles of each colour. Turning the building swaps the sides but not
    // the product, so the same tiles serve both ways round.
    baseTilesCount = tilesX * tilesY;

    for (std::int32_t k = 0; k < baseTilesCount; ++k) {
        // A colour without a template or a parent is skipped and its list stays empty, which is
        // why SetBaseTiles tests every index against the list's size. White tiles stay active one
        // by one, since ToggleWhiteTiles shows or hides them through their parent.
        const auto copy = [&](const TileTemplate& make, engine::Handle<engine::Object>& parent,
                              std::vector<engine::Handle<engine::Object>>& list, bool hide) {
            if (!make || !parent) return;
            engine::Object& tile = make(world(), *parent);
            if (hide) tile.SetActive(false);
            list.emplace_back(tile);
        };
        copy(greenTile, greenTileParent, greenTiles, true);
        copy(redTile, redTileParent, redTiles, true);
        copy(blackTile, blackTileParent, blackTiles, true);
        copy(whiteTile, whiteTileParent, whiteTiles, false);
    }

    // The position comes before SetColliders, which measures the collider's corners from it.
    transform().SetPosition(CellWorld(buildingCellPosition));
    if (WorldUIScaler* popup = buildPopup.Get()) popup->object().SetActive(false);
    SetBuildPopupPosition();
    SetBaseTiles(buildingCellPosition, false);

    // Only a building that already stands claims its cells. One that does not exist yet leaves the
    // land records untouched, so nothing has to be undone if it is never placed.
    if (exists) {
        SetBuildingLandData(buildingCellPosition);
        GetNearestTile();
    }

    ShowOwner(buildCompleteNotif, false);
    // Starts from the finished look; only a build that is still running turns the site back on
    // below.
    ShowSite(false);
    if (engine::UiImage* icon = buildInProgressIcon.Get())
        if (engine::Object* marker = ParentOf(*icon)) marker->SetActive(false);

    // There are three cases. An end 90 seconds ahead sets buildTimeLeft to 90, starts the timer
    // and shows the site. An end already past with buildInProgress still set means the time ran
    // out before this call, so completion is handled now. With the flag clear nothing is left to
    // do.
    const DateTime now = ZRTime::GetServerTime();
    if (buildingData->buildEndTime > now) {
        buildTimeLeft = std::chrono::duration<float>(buildingData->buildEndTime - now).count();
        StartRoutine(StartBuildingTimer(), "BuildingTimer");
        ReportInstallTime(buildTimeLeft);
        ShowSite(true);
        if (engine::UiImage* icon = buildInProgressIcon.Get())
            if (engine::Object* marker = ParentOf(*icon)) marker->SetActive(true);
    } else if (buildingData->buildInProgress) {
        UnlockOnBuildComplete();
    }

    ShowKindInPopup();
    SetBuildingSprite();
    SetColliders();
}

// Follows Initialize without tiles, land records or a timer. Dropping the record also makes
// Extents answer the unturned size and SetBuildingSprite use the dummy IDs.
void BuildingItem::InitializeDummy() {
    buildingData.reset();
    exists = false;
    if (!cam) cam = TouchMonitor::State().cam;

    const auto config = ConfigMonitor::Instance()->GetBuildingsConfig();
    const auto section = config->sections.find(dummySectionID);
    // An unknown section gives null here, so the single test below covers both a missing section
    // and a missing kind.
    const auto kind = section == config->sections.end() ? nullptr : &section->second.buildingTypes;
    if (!kind || !kind->count(dummyBuildingID)) {
        spdlog::error("* * * a decoration looks like building {}-{}, which is not configured", dummySectionID,
                      dummyBuildingID);
        // Without a kind there is no size or picture to work with, so the object is hidden and the
        // rest of the setup is skipped.
        object().SetActive(false);
        return;
    }
    buildingType = &kind->at(dummyBuildingID);
    tilesX = buildingType->tilesX;
    tilesY = buildingType->tilesY;
    baseTilesCount = tilesX * tilesY;

    transform().SetPosition(CellWorld(buildingCellPosition));
    if (WorldUIScaler* popup = buildPopup.Get()) popup->object().SetActive(false);
    SetBuildPopupPosition();
    ShowOwner(buildCompleteNotif, false);
    ShowSite(false);
    if (engine::UiImage* icon = buildInProgressIcon.Get())
        if (engine::Object* marker = ParentOf(*icon)) marker->SetActive(false);
    ShowKindInPopup();
    SetBuildingSprite();
    SetColliders();
}

// The popup has room for one gain, and capacity wins when both are set: a capacity of 10 with a
// population of 5 shows "+10" with the icon, while the population alone shows "+5" without it.
void BuildingItem::ShowKindInPopup() {
    if (engine::Label* name = buildingName.Get()) name->SetText(buildingType->buildingName.value_or(""));
    // A decoration adds nobody to the town: it shows its name alone.
    const bool gains = houseType != HouseType::Dummy;
    if (engine::Label* count = popCount.Get()) {
        if (gains && buildingType->populationCapacityIncrease != 0) {
            Show(popCapIcon, true);
            count->SetText("+" + std::to_string(buildingType->populationCapacityIncrease));
        } else if (gains && buildingType->populationIncrease != 0) {
            Show(popCapIcon, false);
            count->SetText("+" + std::to_string(buildingType->populationIncrease));
        } else {
            // With no gain to show, the icon's whole row goes, and the count is hidden separately
            // so that it disappears even if it is not part of that row.
            if (engine::Object* icon = popCapIcon.Get())
                if (engine::Object* row = icon->transform().Parent() ? &icon->transform().Parent()->object() : nullptr)
                    row->SetActive(false);
            count->object().SetActive(false);
        }
    }
}

// The site and the finished picture are exchanged in one call, so they do not show together.
void BuildingItem::ShowSite(bool show) {
    Show(ucBuildingParent, show);
    ShowOwner(buildingSprite, !show);
}

// Footprint.

glm::ivec2 BuildingItem::Extents() const {
    // Turning swaps the sides: 2 by 3 becomes 3 by 2. A decoration has no record and so counts as
    // unturned. Code that lays out cells should use this and not tilesX and tilesY.
    const bool rotated = buildingData && buildingData->rotated;
    return rotated ? glm::ivec2(tilesY, tilesX) : glm::ivec2(tilesX, tilesY);
}

// Cells run from the origin towards larger x and y, with y fastest: 2 by 3 at (4, 7) gives (4, 7),
// (4, 8), (4, 9), (5, 7), (5, 8), (5, 9). SetBaseTiles pairs the tile at index k with the cell at
// index k.
std::vector<Cell> BuildingItem::Footprint(Cell origin) const {
    const glm::ivec2 size = Extents();
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(size.x * size.y));
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j) cells.push_back(origin + Cell{i, j, 0});
    return cells;
}

// Puts the same record under every cell of the footprint. Writing to a cell that is not in the map
// would add it, and so make it count as land, so the target has to be checked beforehand.
void BuildingItem::SetBuildingLandData(Cell target) {
    for (const Cell& cell : Footprint(target)) User().landData[cell] = buildingData;
}

// Sets the cells to null and does not erase them: a null entry is free land, a missing one is no
// land at all. Call it while the position and rotation are still those the land was claimed with,
// or other cells are cleared.
void BuildingItem::ClearBuildingLandData() {
    for (const Cell& cell : Footprint(buildingCellPosition)) User().landData[cell] = nullptr;
}

// Tests the spot being tried, editPos, not the one the building stands on. Its own record counts
// as free, so a 2 by 2 building at (4, 4) can shift to (5, 4) although the two footprints share a
// column.
bool BuildingItem::CheckAvailability() const {
    const auto& land = User().landData;
    for (const Cell& cell : Footprint(editPos)) {
        const auto found = land.find(cell);
        if (found == land.end()) return false;
        if (found->second && found->second != buildingData) return false;
    }
    return true;
}

// Moves the tiles, markers and arrows in either mode; only edit mode also turns tiles on, colours
// them and changes their order. It reads the land records but never writes them, so it can be
// called for each spot that is tried.
void BuildingItem::SetBaseTiles(Cell tempPos, bool isEditMode) {
    const auto& land = User().landData;
    const std::vector<Cell> cells = Footprint(tempPos);
    bool blocked = false;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const glm::vec3 at = CellWorld(cells[k]);
        for (auto* list : {&greenTiles, &redTiles}) {
            if (k >= list->size() || !(*list)[k]) continue;
            engine::Transform& t = (*list)[k]->transform();
            t.SetPosition(at);
            // The offset is added to a position set afresh just before, so repeated calls do not
            // add it up.
            if (isEditMode) t.SetLocalPosition(t.LocalPosition() + hDelta);
        }
        if (k < blackTiles.size() && blackTiles[k]) blackTiles[k]->transform().SetPosition(at);
        if (k < whiteTiles.size() && whiteTiles[k]) whiteTiles[k]->transform().SetPosition(at);
        if (!isEditMode) continue;
        if (k < blackTiles.size()) Show(blackTiles[k], true);
        const auto found = land.find(cells[k]);
        // The same rule as in CheckAvailability, applied to tempPos cell by cell, so each tile
        // shows its own answer.
        const bool cellBlocked = found == land.end() || (found->second && found->second != buildingData);
        if (k < redTiles.size()) Show(redTiles[k], cellBlocked);
        if (k < greenTiles.size()) Show(greenTiles[k], !cellBlocked);
        blocked = blocked || cellBlocked;
    }

    // The edge markers: on a side's middle cell when both extents are odd, else between its two middle corners.
    const glm::ivec2 size = Extents();
    const int X = size.x, Y = size.y;
    const auto corner = [&](int a, int b) { return CellWorld(tempPos + Cell{a, b, 0}); };
    const auto place = [&](const engine::Handle<engine::Object>& marker, glm::vec3 at) {
        if (engine::Object* m = marker.Get()) {
            m->transform().SetPosition(at);
            // Placing a marker also hides it, so it has to be turned on again after each call if
            // it is to be seen.
            m->SetActive(false);
        }
    };
    // A 3 by 3 footprint puts the top marker at cell offset (3, 1) and the right one at (1, 0). A
    // 2 by 2 one has no middle cell, so its top marker goes halfway between (2, 1) and (2, 0).
    if (X % 2 == 1 && Y % 2 == 1) {
        place(direction_top, corner(X, Y / 2));
        place(direction_left, corner(X / 2, Y));
        place(direction_right, corner(X / 2, 0));
        place(direction_bottom, corner(0, Y / 2));
    } else {
        const auto mid = [](glm::vec3 a, glm::vec3 b) { return (a + b) * 0.5f; };
        place(direction_top, mid(corner(X, Y / 2), corner(X, Y / 2 - 1)));
        place(direction_left, mid(corner(X / 2, Y), corner(X / 2 - 1, Y)));
        place(direction_right, mid(corner(X / 2, 0), corner(X / 2 - 1, 0)));
        place(direction_bottom, mid(corner(0, Y / 2), corner(0, Y / 2 - 1)));
    }

    if (engine::SpriteRenderer* first = arrows[0].Get()) {
        if (engine::Object* group = ParentOf(*first)) {
            // Measured from buildingCellPosition and not from tempPos, so the arrows keep to the
            // recorded cell while other spots are tried. Averaging the cell just past the far
            // corner with its diagonal neighbour gives the middle of that cell's diamond.
            const Cell far = buildingCellPosition + Cell{X, Y, 0};
            const glm::vec3 centre = (CellWorld(far) + CellWorld(far + Cell{1, 1, 0})) * 0.5f;
            group->transform().SetPosition(centre - glm::vec3(0.0f, kArrowDrop, 0.0f));
        }
    }

    if (!isEditMode) return;
    const int order = blocked ? kBlockedTileOrder : kFreeTileOrder;
    for (auto* list : {&greenTiles, &redTiles}) {
        for (auto& tile : *list) {
            // The renderer sits on the tile's first child; a tile without children has nothing to
            // reorder.
            if (!tile || tile->ChildCount() == 0) continue;
            if (auto* rend = tile->Child(0).Get<engine::SpriteRenderer>()) rend->sortingOrder = order;
        }
    }
}

// White tiles are left out because ToggleWhiteTiles alone decides whether they show.
void BuildingItem::DisableBaseTiles() {
    for (auto* list : {&blackTiles, &greenTiles, &redTiles})
        for (auto& tile : *list) Show(tile, false);
    for (auto* marker : {&direction_left, &direction_right, &direction_top, &direction_bottom}) Show(*marker, false);
}

void BuildingItem::ToggleWhiteTiles(bool open) {
    Show(whiteTileParent, open);
}

// Has to be called again whenever the cell or the rotation changes, as every position here is
// worked out from both.
void BuildingItem::SetBuildPopupPosition() {
    const glm::ivec2 size = Extents();
    const int X = size.x, Y = size.y;
    const glm::vec3 a = CellWorld(buildingCellPosition);
    const glm::vec3 b = CellWorld(buildingCellPosition + Cell{X, Y, 0});
    const glm::vec3 middle = (a + b) * 0.5f;
    if (WorldUIScaler* popup = buildPopup.Get()) popup->transform().SetPosition(middle);
    if (engine::SpriteRenderer* notif = buildCompleteNotif.Get()) notif->transform().SetPosition(b);
    if (engine::UiImage* icon = buildInProgressIcon.Get()) {
        if (engine::Object* marker = ParentOf(*icon)) {
            // Lifts the marker by half its scaled height above the footprint's middle. The x scale
            // is used for the height, so the marker must be scaled evenly.
            const float lift = 0.5f * marker->transform().SizeDelta().y * marker->transform().LocalScale().x;
            marker->transform().SetPosition(middle + glm::vec3(0.0f, lift, 0.0f));
        }
    }
    // A square footprint keeps the effect at its origin. For a longer one it shifts sideways to
    // halfway between the origin and the far end of the long side, at the origin's height: 3 by 2
    // uses cell offset (3, 1).
    glm::vec3 effectAt = a;
    if (X > Y) {
        const glm::vec3 c = CellWorld(buildingCellPosition + Cell{X, 1, 0});
        effectAt = glm::vec3((a.x + c.x) * 0.5f, a.y, (a.z + c.z) * 0.5f);
    } else if (Y > X) {
        const glm::vec3 c = CellWorld(buildingCellPosition + Cell{1, Y, 0});
        effectAt = glm::vec3((a.x + c.x) * 0.5f, a.y, (a.z + c.z) * 0.5f);
    }
    const float grow = static_cast<float>(std::max(X, Y));
    for (auto* fx : {&buildCompleteEffect1, &buildCompleteEffect2}) {
        if (engine::ParticleSystem* p = fx->Get()) {
            // The longer side sets the size, so 3 by 2 gives three times the template's scale.
            // Starting from the stored scale keeps repeated calls from growing it further.
            p->transform().SetLocalScale(particleScale * grow);
            p->transform().SetPosition(effectAt);
        }
    }
}

// Products.

Cell BuildingItem::GetNearestTile() {
    // The answer is kept for EmptyNearestTile, which does not search again. An item may have come
    // to that cell in the meantime, and EmptyTile then makes the room.
    nearestTile = TileMonitor::Instance()->GetNearestEmptyTile(buildingCellPosition, false);
    return *nearestTile;
}

// Does nothing until GetNearestTile has run once.
void BuildingItem::EmptyNearestTile() {
    if (nearestTile) EmptyTile(*nearestTile);
}

// Tries to move the item on a cell to the nearest empty one. It may leave everything as it was and
// does not report it, so a caller that needs the cell free must look at it afterwards.
void BuildingItem::EmptyTile(Cell tile) {
    TileMonitor& board = *TileMonitor::Instance();
    UserData& user = User();
    const auto found = user.tileData.find(tile);
    if (found == user.tileData.end() || !found->second) return;
    // A copy of the shared pointer, so the item stays alive when its old cell is set to null
    // below.
    std::shared_ptr<ItemData> item = found->second;
    // A locked box stays where it is, and so does the item under the player's finger.
    if (item->itemType == ItemType::Locked) return;
    if (const BaseMergeItem* object = item->mergeItem.Get(); object && object->isDragging) return;
    // With no empty cell left the search answers a cell that may hold a record: nothing is pushed onto it.
    const Cell target = board.GetNearestEmptyTile(tile, true);
    const auto onTarget = user.tileData.find(target);
    if (target == tile || onTarget == user.tileData.end() || onTarget->second) return;
    // The records change at once and only the picture takes time to slide, so the board is already
    // right for anything that reads it during those 0.4 seconds.
    user.tileData[tile] = nullptr;
    user.tileData[target] = item;
    if (BaseMergeItem* object = item->mergeItem.Get()) {
        // The object's own cell must change together with the record, or the two would disagree
        // about where the item is.
        object->cellPosition = target;
        engine::Tweens(*object).Move(object->transform(), board.CellToWorld(target), kTileMoveSeconds);
    }
}

// Showing and hiding.

void BuildingItem::SetActiveWithScale(engine::Object& obj, glm::vec3 defScale, bool setActive,
                                      std::function<void()> callback) {
    // Showing grows the object from zero and runs the callback at once; hiding shrinks it first
    // and runs the callback after it is switched off. If the object is already in the state asked
    // for, nothing happens and the callback is not run.
    engine::Tweens tweens(*this);
    if (setActive) {
        if (obj.ActiveSelf()) return;
        obj.SetActive(true);
        obj.transform().SetLocalScale(glm::vec3(0.0f));
        tweens.Scale(obj.transform(), defScale, kPopupSeconds);
        if (callback) callback();
        return;
    }
    if (!obj.ActiveSelf()) return;
    // The object may be gone before the tween ends, so a handle is kept and tested instead of a
    // reference.
    engine::Handle<engine::Object> kept = obj;
    tweens.Scale(obj.transform(), 0.0f, kPopupSeconds).OnComplete([kept, callback = std::move(callback)] {
        if (engine::Object* o = kept.Get()) o->SetActive(false);
        if (callback) callback();
    });
}

// Grows from whatever scale the popup has now to the flat scale for the current zoom, so its size
// suits the view it opens in.
void BuildingItem::ShowPopup(WorldUIScaler& wuis) {
    engine::Tweens(*this)
        .Scale(wuis.transform(), WorldUIScaler::FlatScale(wuis.GetScaleForCurrentZoom(0.0f)), kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad);
    wuis.object().SetActive(true);
}

// The popup stays active while it shrinks, since switching it off first would hide the animation.
void BuildingItem::HidePopup(WorldUIScaler& wuis) {
    engine::Handle<engine::Object> kept = wuis.object();
    engine::Tweens(*this)
        .Scale(wuis.transform(), 0.0f, kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([kept] {
            if (engine::Object* o = kept.Get()) o->SetActive(false);
        });
}

namespace {

// The first word of a building's name, in lower case: "Cosy Cottage" gives "cosy".
std::string FirstWordLower(const BuildingType* type) {
    std::istringstream words(type && type->buildingName ? *type->buildingName : "");
    std::string first;
    words >> first;
    // tolower is undefined for negative values, which a plain char can hold for bytes outside
    // ASCII, hence the cast to unsigned char.
    for (char& c : first) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return first;
}

}  // namespace

// The section is the index into the prefixes, and the range test keeps it inside the table: a
// building of section 1 named "Cosy Cottage" gives "house_cosy". Without a record, or outside 1 to
// 5, the word stands alone.
std::string BuildingItem::GetEntityNameForAnalyticsEvent() const {
    static constexpr const char* kPrefixes[] = {"", "house_", "comm_", "prod_", "factory_", "animal_"};
    const std::int32_t section = buildingData ? buildingData->sectionID : 0;
    const std::string name = section >= 1 && section <= 5 ? kPrefixes[section] : "";
    return name + FirstWordLower(buildingType);
}

// Uses the same prefix whatever the section, unlike the name above.
std::string BuildingItem::ProductionEntityName() const {
    return "prod_" + FirstWordLower(buildingType);
}

// Touches.

void BuildingItem::OnPointerDown(engine::PointerEventData&) {
    // Only one touch is taken at a time. If another touch, a pan or a zoom is under way, clearing
    // clickEnabled also makes the click that may follow this press do nothing.
    TouchMonitor::Shared& flags = TouchMonitor::State();
    if (flags.isTouchPresent || flags.isPanActive || flags.isZooming) {
        clickEnabled = false;
        return;
    }
    flags.isTouchPresent = true;
    touchEnabled = true;
    clickEnabled = true;
    // The long press is armed only when no building is being moved; OnPointerUp stops it if the
    // finger lifts before edit mode begins.
    if (houseType != HouseType::Dummy && flags.isEditModeEnabled && !flags.isEditing && !editEnabled) {
        longPressRunning = true;
        StartRoutine(EnteringEditMode(), "EnteringEditMode");
    }
}

// Only the building that took the touch gives it back, so a press refused in OnPointerDown does
// not clear the flag for its holder.
void BuildingItem::OnPointerUp(engine::PointerEventData&) {
    if (!touchEnabled) return;
    TouchMonitor::State().isTouchPresent = false;
    touchEnabled = false;
    if (!editEnabled) StopEnteringEditMode();
}

void BuildingItem::OnPointerClick(engine::PointerEventData&) {
    const TouchMonitor::Shared& flags = TouchMonitor::State();
    if (!isDragging && clickEnabled && !flags.isEditing) Tap();
    // While another building is being moved, a click here is not a tap: it starts the edit of this
    // building instead.
    if (houseType != HouseType::Dummy && flags.isEditModeEnabled && !isDragging && clickEnabled && flags.isEditing &&
        !editEnabled && board_later_parts::EditingBuildingExists())
        StartEdit();
}

void BuildingItem::Tap() {
    EventDataBuilding self;
    self.building = *this;
    // A decoration must leave here, because the code below reads buildingData, which it does not
    // have.
    if (houseType == HouseType::Dummy) {
        OnClickItem();
        EventMonitor::Instance()->TriggerEvent(events::TapItem, self);
        return;
    }
    if (auto* analytics = AnalyticsEventManager::Instance())
        analytics->LogFactoryTapEvent(GetEntityNameForAnalyticsEvent());
    EventMonitor::Instance()->TriggerEvent(events::TapItem, self);
    // Time left means the tap only opens or closes the popup. With no time left, buildInProgress
    // decides: clear gives the ordinary popup and bounce, still set leads to Install.
    if (buildTimeLeft > 0.0f) {
        // In its last free seconds the popup stays open with its free skip.
        if (!timer_skip::IsFree(buildTimeLeft)) SetBuildPopup(!PopupOpen());
        return;
    }
    if (!buildingData->buildInProgress) {
        OnClickItem();
        return;
    }
    Install();
}

void BuildingItem::OnClickItem() {
    // The popup switches before the test for a running bounce, so quick taps still open and close
    // it while the animation plays on undisturbed.
    SetBuildPopup(!PopupOpen());
    if (onClickSeq.IsPlaying()) return;
    engine::Object* body = buildingParent.Get();
    if (!body) return;
    engine::Transform& t = body->transform();
    // Starts from the resting scale, so that a bounce cut short earlier cannot leave the building
    // squashed.
    t.SetLocalScale(buildingDefaultScale);
    engine::Tweens tweens(*this);
    const glm::vec3 rest = buildingDefaultScale;
    onClickSeq = tweens.MakeSequence()
                     .Append(tweens.ScaleY(t, rest.y * kBounceSquash, kBounceSeconds).SetEase(engine::Ease::InOutQuad))
                     .Append(tweens.ScaleY(t, rest.y * kBounceStretch, kBounceSeconds).SetEase(engine::Ease::InOutQuad))
                     .Append(tweens.Scale(t, rest, kBounceSeconds).SetEase(engine::Ease::InOutQuad));
}

// The popup is kept open in one case only: a placed building still in progress and within its free
// seconds. Everything else closes it.
void BuildingItem::OnTapOutside() {
    if (houseType == HouseType::Dummy || !buildingData || !buildingData->buildInProgress ||
        !timer_skip::IsFree(buildTimeLeft))
        SetBuildPopup(false);
}

void BuildingItem::OnTapOtherItem(const EventDataBuilding& e) {
    // Tap sends the event for this building as well; without the test its own event would close
    // the popup which that same tap switches.
    if (e.building.Get() != this) OnTapOutside();
}

// Looks.

void BuildingItem::SetBuildingSprite() {
    engine::SpriteRenderer* picture = buildingSprite.Get();
    if (!picture) return;
    // The record names the kind if there is one, otherwise the dummy IDs do.
    const std::int32_t section = buildingData ? buildingData->sectionID : dummySectionID;
    const std::int32_t kind = buildingData ? buildingData->buildingID : dummyBuildingID;
    const auto path = TileMonitor::Instance()->GetBuildingSprites(section, kind, 0);
    // Without a path all three pictures stay as they are, the site and the foundation included.
    if (!path) return;
    picture->sprite = Paths::Resources::AtlasSprite(*path);
    // Site and foundation are chosen by the turned size, so this has to run again after a rotation
    // to match it.
    if (engine::SpriteRenderer* site = ucBuildingSprite.Get()) site->sprite = ConstructionSiteSprite(Extents());
    if (engine::SpriteRenderer* foundation = foundationSprite.Get()) foundation->sprite = FoundationSprite(Extents());
}

void BuildingItem::SetColliders() {
    engine::Object* body = buildingParent.Get();
    // The collider is added once; a body that already has one keeps it.
    if (!body || body->Get<engine::PolygonCollider2D>()) return;
    // The footprint's diamond, raised to take in the walls and roof that stand on it.
    const glm::ivec2 size = Extents();
    const glm::vec3 origin = transform().Position();
    const auto local = [&](int a, int b) {
        const glm::vec3 w = CellWorld(buildingCellPosition + Cell{a, b, 0}) - origin;
        return glm::vec2(w.x, w.y);
    };
    const glm::vec2 bottom = local(0, 0), right = local(size.x, 0), top = local(size.x, size.y),
                    left = local(0, size.y);
    // The walls rise by 0.8 of the diamond's height: a diamond 1.2 high adds 0.96.
    const float roof = (top.y - bottom.y) * 0.8f;
    auto& collider = body->Add<engine::PolygonCollider2D>();
    // Six corners in order round the outline. The unraised top corner is left out, as it lies
    // inside the raised shape.
    collider.points = {bottom, right, right + glm::vec2(0, roof), top + glm::vec2(0, roof), left + glm::vec2(0, roof),
                       left};
}

// Takes the building out of searches by kBuildingsTag until SetTagForNonEdit puts the tag back, so
// the two calls belong in pairs.
void BuildingItem::SetTagForEdit() {
    if (engine::Object* body = buildingParent.Get()) body->SetTag("Untagged");
}

void BuildingItem::SetTagForNonEdit() {
    if (engine::Object* body = buildingParent.Get()) body->SetTag(kBuildingsTag);
}

// The layer is set on the group, so the parts sorted within it move together and keep their order
// among themselves. SetSortingOrderForNonEdit has to follow when the edit ends.
void BuildingItem::SetSortingOrderForEdit() {
    if (engine::SortingGroup* group = containerGroup.Get()) group->sortingLayer = kHoverLayer;
}

void BuildingItem::SetSortingOrderForNonEdit() {
    if (engine::SortingGroup* group = containerGroup.Get()) group->sortingLayer = kItemsLayer;
}
