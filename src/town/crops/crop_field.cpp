#include "town/crops/crop_field.h"

#include <cctype>
#include <cmath>

#include <spdlog/spdlog.h>

#include "board/base_merge_item.h"
#include "board/item_manager.h"
#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/run_host.h"
#include "core/sound/audio_manager.h"
#include "core/time/timer_skip.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

constexpr float kToastSeconds = 2.0f;
constexpr float kPopupSeconds = 0.3f;
constexpr glm::vec3 kPointerLift{0.0f, 0.3f, 0.0f};

engine::Object* MarkerOf(const engine::Handle<engine::UiImage>& icon) {
    engine::UiImage* i = icon.Get();
    return i && i->transform().Parent() ? &i->transform().Parent()->object() : nullptr;
}

bool WheatTimer() {
    return TutorialState::Get().Step(TutorialID::wheatTimer);
}

}  // namespace

void CropField::Awake() {
    BuildingItem::Awake();
    if (WorldUIScaler* popup = cropSkipPopup.Get()) cropSkipPopupScale = popup->transform().LocalScale();
    if (engine::Object* marker = MarkerOf(cropInProgressIcon))
        cropInProgressIconScale = marker->transform().LocalScale();
    if (engine::Object* ripe = cropCompletedIcon.Get()) cropCompletedIconDefScale = ripe->transform().LocalScale();
}

void CropField::OnEnable() {
    BuildingItem::OnEnable();
    Listen(events::WheatTutCheck, &CropField::CheckForTutorialsOnCreate);
}

std::int32_t CropField::Stages() const {
    return buildingType ? buildingType->cropGrowingStages : 0;
}

std::int32_t CropField::StageFor(float timer) const {
    return static_cast<std::int32_t>(std::ceil((buildingType->cropInterval - timer) / timePerStage));
}

void CropField::Initialize() {
    BuildingItem::Initialize();
    const std::int32_t stages = Stages();
    timePerStage = stages > 1 ? buildingType->cropInterval / static_cast<float>(stages - 1) : 1.0f;
    if (WorldUIScaler* popup = cropSkipPopup.Get()) popup->object().SetActive(false);
    ShowGrowthMarker(false);
    if (engine::Object* ripe = cropCompletedIcon.Get()) ripe->SetActive(false);

    if (const auto chain = ConfigMonitor::Instance()->GetBaseConfig(buildingType->cropOutputFamily);
        chain && !chain->items.empty())
        if (engine::UiImage* picture = spawnerItemImage.Get())
            picture->sprite = Paths::Resources::AtlasSprite(
                Paths::SpritePaths::GetMergeItemSpritePath(chain->itemType, chain->items[0].assetName.value_or("")));

    cropTiles.clear();
    TileMonitor& board = *TileMonitor::Instance();
    for (std::int32_t k = 1; k <= stages; ++k)
        cropTiles.push_back(
            board.GetBuildingSprites(buildingData->sectionID, buildingData->buildingID, k).value_or(""));

    const DateTime lastCrop = buildingData->cropData ? buildingData->cropData->lastCropTime : kMinDateTime;
    const double elapsed = std::chrono::duration<double>(ZRTime::GetServerTime() - lastCrop).count();
    if (elapsed >= buildingType->cropInterval) {
        cropTimer = 0.0f;
        cropGrowStage = stages;
        if (exists) ShowRipeMarker(true, true);
    } else {
        cropTimer = buildingType->cropInterval - static_cast<float>(elapsed);
        cropGrowStage = StageFor(cropTimer);
        ShowGrowthMarker(true);
    }
    if (engine::Label* cost = cropSkipCost.Get()) {
        cost->SetText(std::to_string(buildingType->cropSkipCost));
        cost->object().SetActive(true);
    }
    if (engine::Label* name = buildingNameOnCropSkipTooltip.Get())
        name->SetText(buildingType->buildingName.value_or(""));
    if (engine::Label* free = cropSkipFree.Get()) free->object().SetActive(false);
    SetBuildingSprite();
    if (exists) CheckForTutorialsOnCreate();
}

void CropField::OnCreate() {
    BuildingItem::OnCreate();
    cropGrowStage = 1;
    cropTimer = buildingType->cropInterval;
    ShowGrowthMarker(true);
    if (engine::Object* ripe = cropCompletedIcon.Get()) ripe->SetActive(false);
    if (engine::SpriteRenderer* crop = cropStageSprite.Get()) crop->object().SetActive(true);
    if (!buildingData->cropData) buildingData->cropData = CropData{};
    buildingData->cropData->lastCropTime = ZRTime::GetServerTime();
    SetBuildingSprite();
    CheckForTutorialsOnCreate();
}

void CropField::SetBuildingSprite() {
    engine::SpriteRenderer* crop = cropStageSprite.Get();
    if (!crop) return;
    const bool shown = exists && cropGrowStage > 0 && cropGrowStage <= static_cast<std::int32_t>(cropTiles.size());
    crop->object().SetActive(shown);
    if (shown) crop->sprite = Paths::Resources::AtlasSprite(cropTiles[static_cast<std::size_t>(cropGrowStage - 1)]);
}

void CropField::SetTagForEdit() {
    if (engine::Object* c = colliderObj.Get()) c->SetTag("Untagged");
}

void CropField::SetTagForNonEdit() {
    if (engine::Object* c = colliderObj.Get()) c->SetTag(kBuildingsTag);
}

void CropField::Update() {
    BuildingItem::Update();
    if (cropTimer <= 0.0f) return;
    cropTimer -= static_cast<float>(world().time().deltaTime);
    if (buildingType->cropInterval != 0.0f)
        if (engine::UiImage* fill = cropInProgressIcon.Get())
            fill->fillAmount = 1.0f - cropTimer / buildingType->cropInterval;
    if (CropPopupOpen())
        if (engine::Label* timer = cropSkipTimerTxt.Get())
            timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(std::max(cropTimer, 0.0f)), 2, true));
    const std::int32_t stage = StageFor(cropTimer);
    if (stage != 0 && stage != cropGrowStage && cropTimer > 0.0f) {
        cropGrowStage = stage;
        SetBuildingSprite();
    }
    if (cropTimer <= 0.0f) {
        BecomeRipe();
        SetCropSkipPopup(false);
        CheckForTutorialsOnCropComplete();
        return;
    }
    if (timer_skip::IsFree(cropTimer)) ShowSkipLabels();
}

void CropField::BecomeRipe() {
    cropTimer = 0.0f;
    cropGrowStage = Stages();
    SetBuildingSprite();
    ShowGrowthMarker(false);
    ShowRipeMarker(true, true);
}

void CropField::OnApplicationPause(bool paused) {
    BuildingItem::OnApplicationPause(paused);
    if (lastMinimized != 0.0 && cropTimer != 0.0f)
        cropTimer = timer_skip::AfterAbsence(cropTimer, run_host::Clock().Seconds() - lastMinimized);
}

void CropField::OnClickItem() {
    if (cropTimer != 0.0f) {
        SetCropSkipPopup(!CropPopupOpen());
        return;
    }
    if (CheckTutorialPhase()) return;
    SpawnProduct(ItemManager::GetItemID(buildingType->cropOutputFamily, 1));
}

void CropField::SpawnProduct(const std::string& itemID) {
    UserData& user = User();
    ModalMonitor& modals = *ModalMonitor::Instance();
    std::optional<Cell> empty;
    for (const auto& [cell, item] : user.tileData)
        if (!item) {
            empty = cell;
            break;
        }
    if (!empty) {
        modals.OpenFloatMessage("Not enough space, consider selling or collecting items!", kToastSeconds);
        return;
    }
    EmptyNearestTile();
    Cell target = *empty;
    if (!nearestTile || !user.tileData.contains(*nearestTile)) {
        spdlog::error("* * * KeyNotFoundException : the product cell {} is not a board cell",
                      nearestTile ? std::to_string(nearestTile->x) + "," + std::to_string(nearestTile->y) : "none");
    } else if (!user.tileData.at(*nearestTile)) {
        target = *nearestTile;
    } else {
        // The item there could not make room (it is locked, or under the player's finger): the product goes to
        // the empty cell nearest the field's cell instead, and no record is ever written over.
        const Cell nearest = TileMonitor::Instance()->GetNearestEmptyTile(*nearestTile, true);
        const auto found = user.tileData.find(nearest);
        if (found != user.tileData.end() && !found->second) target = nearest;
    }

    if (!user.unlockedItems.contains(kWheatSpawner))
        if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
            analytics->LogBasicEvent("item_received");

    const auto record = TileMonitor::Instance()->GetItemDataAndObject(target, itemID, {});
    if (!record) {
        modals.OpenFloatMessage("Error Occured", kToastSeconds);
        return;
    }
    EventMonitor& bus = *EventMonitor::Instance();
    if (BaseMergeItem* item = record->mergeItem.Get()) {
        const glm::vec3 from = cropStageSprite ? cropStageSprite->transform().Position() : transform().Position();
        item->transform().SetPosition(from);
        EventDataFlyAnimation flight;
        flight.flyingObj = item;
        flight.startPos = from;
        flight.endPos = TileMonitor::Instance()->CellToWorld(target);
        flight.flyTime = kFlySeconds;
        const engine::Handle<BaseMergeItem> flying = item;
        flight.precall = [flying] {
            if (BaseMergeItem* i = flying.Get())
                if (engine::ParticleSystem* trail = i->trailParticles.Get()) trail->Play();
        };
        const engine::Handle<CropField> self = this;
        flight.postcall = [self] {
            if (CropField* field = self.Get()) field->CheckTutorialsOnSpawn();
        };
        bus.TriggerEvent(events::StartFlyAnimation, flight);
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayLocalisedClip(Paths::AudioPaths::SPAWNER_DROP, kDropVolume, item->transform().Position());
    }
    bus.TriggerEvent(events::SelectObject);

    cropGrowStage = 1;
    cropTimer = buildingType->cropInterval;
    ShowGrowthMarker(true);
    ShowRipeMarker(false, false);
    if (!buildingData->cropData) buildingData->cropData = CropData{};
    buildingData->cropData->lastCropTime = ZRTime::GetServerTime();
    SetBuildingSprite();
}

bool CropField::CropPopupOpen() const {
    const WorldUIScaler* popup = cropSkipPopup.Get();
    return popup && popup->object().ActiveSelf();
}

void CropField::ShowSkipLabels() {
    engine::Label* free = cropSkipFree.Get();
    if (!free || free->object().ActiveSelf()) return;
    if (engine::Label* cost = cropSkipCost.Get()) cost->object().SetActive(false);
    free->object().SetActive(true);
}

void CropField::SetCropSkipPopup(bool open) {
    WorldUIScaler* popup = cropSkipPopup.Get();
    if (!popup) return;
    if (open) {
        const bool free = timer_skip::IsFree(cropTimer);
        if (engine::Label* cost = cropSkipCost.Get()) cost->object().SetActive(!free);
        if (engine::Label* label = cropSkipFree.Get()) label->object().SetActive(free);
        if (engine::Label* timer = cropSkipTimerTxt.Get())
            timer->SetText(ZRTime::FormatTime(static_cast<std::int32_t>(std::max(cropTimer, 0.0f)), 2, true));
        ShowPopup(*popup);
        ShowGrowthMarker(false);
        CheckForTutorialOnFreeCropSkip();
        return;
    }
    if (!popup->object().ActiveSelf()) return;
    const engine::Handle<CropField> self = this;
    engine::Tweens(*this)
        .Scale(popup->transform(), 0.0f, kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
            CropField* field = self.Get();
            if (!field) return;
            if (WorldUIScaler* p = field->cropSkipPopup.Get()) p->object().SetActive(false);
            if (field->cropTimer > 0.0f) field->ShowGrowthMarker(true);
        });
    DisableTutorialsOnFreeCropSkip();
}

void CropField::ShowGrowthMarker(bool show) {
    engine::Object* marker = MarkerOf(cropInProgressIcon);
    if (!marker) return;
    if (!show) {
        marker->SetActive(false);
        return;
    }
    if (marker->ActiveSelf()) return;
    marker->SetActive(true);
    if (!exists) return;  // set up while placing: no grow-in
    marker->transform().SetLocalScale(glm::vec3(0.0f));
    engine::Tweens(*this)
        .Scale(marker->transform(), cropInProgressIconScale, kPopupSeconds)
        .SetEase(engine::Ease::InOutQuad);
}

void CropField::ShowRipeMarker(bool show, bool withSound) {
    engine::Object* ripe = cropCompletedIcon.Get();
    if (!ripe) return;
    const engine::Handle<CropField> self = this;
    std::function<void()> sound;
    if (withSound)
        sound = [self] {
            if (CropField* field = self.Get()) field->PlayRipeSound();
        };
    SetActiveWithScale(*ripe, cropCompletedIconDefScale, show, std::move(sound));
}

void CropField::PlayRipeSound() {
    if (!User().unlockedItems.contains(kWheatSpawner)) return;
    const glm::vec3 at = cropCompletedIcon ? cropCompletedIcon->transform().Position() : transform().Position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayLocalisedClip(Paths::AudioPaths::SPAWNER_COLLECT, kRipeVolume, at);
}

void CropField::OnSkipCropTimer() {
    const std::int32_t cost = timer_skip::Price(cropTimer, buildingType->cropSkipCost);
    UserData& user = User();
    if (user.gems < cost) {
        ModalMonitor::Instance()->OpenFloatMessage("Not enough gems !", kToastSeconds);
        return;
    }
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayClip(Paths::AudioPaths::TIMER_SKIP_CLIP, kSkipVolume);
    UserMonitor::Instance()->AddGems(-cost, true);
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogCoinOrGemSpentEvent(GemOrCoinSpentEvent::ProductionSkip, GameCurrency::Gems, cost,
                                          ProductionEntityName());
    cropTimer = 0.0f;
    cropGrowStage = Stages();
    if (!buildingData->cropData) buildingData->cropData = CropData{};
    buildingData->cropData->lastCropTime =
        ZRTime::GetServerTime() -
        std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(buildingType->cropInterval));
    SetBuildingSprite();
    SetCropSkipPopup(false);
    ShowGrowthMarker(false);
    ShowRipeMarker(true, true);
    DisableTutorialsOnFreeCropSkip();
    CheckForTutorialsOnCropComplete();
}

bool CropField::CheckTutorialPhase() const {
    const UserData& user = User();
    return !user.activeTasks.empty() && user.activeTasks.front().batchID == 1 &&
           ItemManager::Instance()->GetItemCount(kWheatSpawner) > 0;
}

void CropField::OnTapOutside() {
    BuildingItem::OnTapOutside();
    SetCropSkipPopup(false);
}

void CropField::OnTapOtherItem(const EventDataBuilding& e) {
    BuildingItem::OnTapOtherItem(e);
    if (e.building.Get() != this) SetCropSkipPopup(false);
}

// The wheat lesson.

void CropField::PointAt(engine::Transform& target, glm::vec3 offset) {
    EventDataTapPointer tap;
    tap.tapPosition = &target;
    tap.offset = offset;
    EventMonitor::Instance()->TriggerEvent(events::TapPointer, tap);
}

void CropField::HidePointer() {
    EventMonitor::Instance()->TriggerEvent(events::DisablePointer, EventDataDisablePointer{});
}

void CropField::CheckForTutorialsOnCreate() {
    const UserData& user = User();
    bool customerWaits = false;
    for (const auto& [position, customer] : user.npcByWalkInPosition)
        customerWaits = customerWaits || customer.has_value();
    if (!customerWaits || buildingData->buildingID != 1 || ItemManager::Instance()->GetBuildingCount(3, 1) != 1 ||
        user.activeTasks.empty() || !(user.activeTasks.front().batchID == 1 && user.activeTasks.front().taskID == 1))
        return;
    TutorialState& tutorial = TutorialState::Get();
    if (user.unlockedItems.contains(kWheatSpawner)) {
        tutorial.SetStep(TutorialID::wheatTimer, true);
        CheckTutorialsOnSpawn();
        return;
    }
    EventDataMoveCam move;
    move.to = TileMonitor::Instance()->CellToWorld(buildingCellPosition + Cell{2, 2, 0});
    move.time = kCameraSeconds;
    move.zoom = kCameraZoom;
    move.ease = engine::Ease::InOutQuad;
    EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
    PointAt(transform(), kPointerLift);
    tutorial.SetStep(TutorialID::wheatTimer, true);
}

void CropField::CheckForTutorialsOnCropComplete() {
    if (WheatTimer()) PointAt(transform(), kPointerLift);
}

void CropField::CheckForTutorialOnFreeCropSkip() {
    spdlog::info("checking for tutorial on free crop skip for: {}", object().Name());
    if (WheatTimer())
        if (engine::Label* free = cropSkipFree.Get()) PointAt(free->transform(), glm::vec3(0.0f));
}

void CropField::DisableTutorialsOnFreeCropSkip() {
    if (WheatTimer()) HidePointer();
}

void CropField::CheckTutorialsOnSpawn() {
    if (!WheatTimer()) return;
    TutorialState::Get().SetStep(TutorialID::wheatTimer, false);
    HidePointer();
    engine::Tweens tweens(*this);
    engine::Sequence later = tweens.MakeSequence();
    later.AppendInterval(kTutorialHandoffSeconds);
    later.AppendCallback([] {
        if (WaitlistMonitor* waitlist = WaitlistMonitor::Instance())
            waitlist->AddNewWaitlist([] { EventMonitor::Instance()->TriggerEvent(events::StartTask1); },
                                     WaitlistType::None, "MergeBoardScene", 0, 0, false, Priority::NORMAL);
    });
}
