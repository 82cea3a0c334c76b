/*
 * Turns plain function calls into calls on the game's services and modal components, so that a
 * caller needs only forward-declared types. The service calls fetch the current instance each time
 * and hold nothing between calls. The saved-game functions verify, encode and decode against the
 * one player record that UserMonitor holds. The modal functions look for a component on the object
 * they are given: a test answers whether it is there, and an Initialize function passes its
 * arguments on when it is.
 */
#include "core/seams/forward_calls.h"

#include <string>

#include <flatbuffers/flatbuffers.h>

#include "board/tile_monitor.h"
#include "config/config_monitor.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "net/network_manager.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/save/struct_to_fbs.h"
#include "player/save/user_fbs_to_struct.h"
#include "player/user_monitor.h"
#include "schema/game_play_data_generated.h"
#include "town/factory/factory_modal.h"
#include "town/store/buildings_store_modal.h"
#include "ui/chain_info/chain_info_modal.h"
#include "ui/chain_info/chest_info_modal.h"
#include "ui/energy/buy_energy_modal.h"
#include "ui/level_up/level_up_modal.h"
#include "ui/shop/purchase_successful_modal.h"
#include "ui/shop/shop_modal.h"
#include "ui/story/captions_modal.h"
#include "ui/story/cutscene_modal.h"

namespace forward_calls {

namespace {

// Hints play only on the board; elsewhere a modal has nothing to stop, and no board model is made for it.
bool OnTheBoard() {
    return engine::World::Current().ActiveScene() == TileMonitor::kBoardScene;
}

}  // namespace

void StopBoardHints() {
    if (OnTheBoard()) TileMonitor::Instance()->StopMergeableAnim();
}
void RecheckBoardHints() {
    if (OnTheBoard()) TileMonitor::Instance()->CheckMergeableAnim(false, false);
}
bool RouterJoined() {
    // With no network manager the answer is false, the same as for a link that is not connected.
    auto* link = Networking::NetworkManager::Instance();
    return link && link->IsConnected();
}
void LogBasicEvent(std::string_view name) {
    // The event is dropped when there is no analytics service. The name is copied into a string of
    // its own for the call.
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(std::string(name));
}
void LogMergeCount() {
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogItemsMergedInOneSessionEvent();
}

bool SavedGameVerifies(std::span<const std::uint8_t> bytes) {
    // Checks that the offsets and sizes in the bytes stay inside the buffer, which plain
    // FlatBuffers reads take for granted. It does not tell whether the values make sense for the
    // game.
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    return packets::VerifyGamePlayDataFBSBuffer(verifier);
}
std::optional<std::vector<std::uint8_t>> EncodeSavedGame() {
    const UserMonitor* monitor = UserMonitor::Instance();
    if (!monitor || !monitor->userData) return std::nullopt;
    const flatbuffers::FlatBufferBuilder fbb = StructToFbs::GetGamePlayDataFBSFromUser(*monitor->userData);
    // The builder owns its buffer and frees it on return, so the bytes are copied out.
    // GetBufferPointer needs a finished builder, and GetSize counts just the bytes in use, not the
    // capacity.
    return std::vector<std::uint8_t>(fbb.GetBufferPointer(), fbb.GetBufferPointer() + fbb.GetSize());
}
std::optional<std::int32_t> DecodeSavedGame(std::span<const std::uint8_t> bytes) {
    UserMonitor* monitor = UserMonitor::Instance();
    if (!monitor || !monitor->userData) return std::nullopt;
    // Writes into the existing record, so that record must have been made before the saved game
    // arrives. A result of 0 means that nothing was skipped, which differs from no result at all:
    // LocalDataManager counts the first as loaded and the second as a failure.
    return UserFbsToStruct::GetUserDataFromBytes(*monitor->userData, bytes);
}

// Looks the component up and sets it up in one call. False means that the object is not this modal
// and that nothing was done to it, so a caller can go on to try another kind.
bool InitializeLevelUpModal(engine::Object& modal, std::int32_t level) {
    LevelUpModal* levelUp = modal.Get<LevelUpModal>();
    if (levelUp) levelUp->Initialize(level);
    return levelUp != nullptr;
}
bool IsBuyEnergyModal(const engine::Object& modal) {
    return modal.Get<BuyEnergyModal>() != nullptr;
}
bool InitializeBuyEnergyModal(engine::Object& modal) {
    BuyEnergyModal* energy = modal.Get<BuyEnergyModal>();
    if (energy) energy->Initialize();
    return energy != nullptr;
}
bool IsShopModal(const engine::Object& modal) {
    return modal.Get<ShopModal>() != nullptr;
}
// Does nothing, and reports nothing, when the object lacks the component; a caller that has to
// know asks IsShopModal first. The Initialize functions below work the same way.
void InitializeShopModal(engine::Object& modal, ShopSection section) {
    if (ShopModal* shop = modal.Get<ShopModal>()) shop->Initialize(section);
}
bool IsPurchaseSuccessModal(const engine::Object& modal) {
    return modal.Get<PurchaseSuccessfulModal>() != nullptr;
}
void InitializePurchaseSuccessModal(engine::Object& modal, std::int32_t packId, GameCurrency type) {
    if (PurchaseSuccessfulModal* thanks = modal.Get<PurchaseSuccessfulModal>()) thanks->Initialize(packId, type);
}
// Goes by the item's type alone and looks at no modal; a type other than these two gives false.
bool ShowsProducerPart(const Nodes::TaskItemInfo& info) {
    return info.itemType == ItemType::BasicItem || info.itemType == ItemType::ProducerSpawner;
}
bool IsChainInfoModal(const engine::Object& modal) {
    return modal.Get<ChainInfoModal>() != nullptr;
}
void InitializeChainInfoModal(engine::Object& modal, const Nodes::TaskItemInfo& info, bool clickedOnProducer) {
    if (ChainInfoModal* chain = modal.Get<ChainInfoModal>()) chain->Initialize(info, clickedOnProducer);
}
bool IsChestInfoModal(const engine::Object& modal) {
    return modal.Get<ChestInfoModal>() != nullptr;
}
void InitializeChestInfoModal(engine::Object& modal, const std::string& chestItemID, ItemFamily family,
                              std::int32_t level) {
    if (ChestInfoModal* chest = modal.Get<ChestInfoModal>()) chest->Initialize(chestItemID, family, level);
}
bool HasCaptionScene(const std::string& sceneName) {
    ConfigMonitor* configs = ConfigMonitor::Instance();
    // A missing ConfigMonitor, a missing captions configuration and an unlisted scene all give
    // false, so the caller needs no checks of its own before asking.
    const auto captions = configs ? configs->GetCaptionsConfig() : nullptr;
    return captions && captions->scenes.contains(sceneName);
}
bool IsCaptionsModal(const engine::Object& modal) {
    return modal.Get<CaptionsModal>() != nullptr;
}
void InitializeCaptionsModal(engine::Object& modal, const std::string& sceneName) {
    if (CaptionsModal* captions = modal.Get<CaptionsModal>()) captions->Initialize(sceneName);
}
bool IsCutsceneModal(const engine::Object& modal) {
    return modal.Get<CutsceneModal>() != nullptr;
}
void InitializeCutsceneModal(engine::Object& modal) {
    if (CutsceneModal* cutscene = modal.Get<CutsceneModal>()) cutscene->Initialize();
}

bool IsFactoryModal(const engine::Object& modal) {
    return modal.Get<FactoryModal>() != nullptr;
}
void InitializeFactoryModal(engine::Object& modal, std::shared_ptr<BuildingData> buildingData,
                            const EventDataMoveCam& initialCamState) {
    // The building data is taken by value and moved on, so the modal receives this function's
    // share of it. When the object is another modal, that share is simply released on return.
    if (FactoryModal* factory = modal.Get<FactoryModal>())
        factory->Initialize(std::move(buildingData), initialCamState);
}
bool IsBuildingsStoreModal(const engine::Object& modal) {
    return modal.Get<BuildingsStoreModal>() != nullptr;
}
void InitializeBuildingsStoreModal(engine::Object& modal, std::int32_t selectedSection) {
    // The section goes on as a plain number, with no range check here.
    if (BuildingsStoreModal* store = modal.Get<BuildingsStoreModal>()) store->Initialize(selectedSection);
}

}  // namespace forward_calls
