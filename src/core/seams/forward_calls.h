#pragma once
// The one place where the foundation calls into parts of the game that stand after it in the layer order. A call
// whose part is in the build goes straight to it; the others (the board, the router link) stand in for their call,
// named in the comment, until that part lands.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

namespace engine {
class Object;
}
class BuildingData;
class EventDataMoveCam;
enum class ShopSection : std::int32_t;
enum class GameCurrency : std::int32_t;
enum class ItemFamily : std::int32_t;
namespace Nodes {
class TaskItemInfo;
}

namespace forward_calls {

// TileMonitor.StopMergeableAnim: the board's merge hint stops while a modal opens.
void StopBoardHints();
// TileMonitor.CheckMergeableAnim: the board looks for a mergeable pair again once no modal is open.
void RecheckBoardHints();
// NetworkManager.IsConnected: the socket is open and the router has acknowledged the join.
bool RouterJoined();
// AnalyticsEventManager.LogBasicEvent, in the player's folder.
void LogBasicEvent(std::string_view name);
// AnalyticsEventManager.LogItemsMergedInOneSessionEvent: the merges of this session.
void LogMergeCount();

// The saved game, whose tables and codec stand after the foundation.
// Whether the bytes hold a well-formed saved game.
bool SavedGameVerifies(std::span<const std::uint8_t> bytes);
// StructToFbs.GetGamePlayDataFBSFromUser: the whole player state (UserMonitor's record) as a finished saved game;
// none while there is no player state.
std::optional<std::vector<std::uint8_t>> EncodeSavedGame();
// The saved-game decoder into UserMonitor's record: the number of entries skipped, or none when the bytes do not
// verify or there is no player state.
std::optional<std::int32_t> DecodeSavedGame(std::span<const std::uint8_t> bytes);

// The interface's modals, which the modal stack opens by name. Each answers false when the object is not that
// modal.
// LevelUpModal.Initialize(level).
bool InitializeLevelUpModal(engine::Object& modal, std::int32_t level);
bool IsBuyEnergyModal(const engine::Object& modal);
// BuyEnergyModal.Initialize().
bool InitializeBuyEnergyModal(engine::Object& modal);
bool IsShopModal(const engine::Object& modal);
// ShopModal.Initialize(section).
void InitializeShopModal(engine::Object& modal, ShopSection section);
bool IsPurchaseSuccessModal(const engine::Object& modal);
// PurchaseSuccessfulModal.Initialize(packId, type).
void InitializePurchaseSuccessModal(engine::Object& modal, std::int32_t packId, GameCurrency type);
// Whether the item is a plain item or a producer, whose chain modal has the producer part.
bool ShowsProducerPart(const Nodes::TaskItemInfo& info);
bool IsChainInfoModal(const engine::Object& modal);
// ChainInfoModal.Initialize(info, clickedOnProducer).
void InitializeChainInfoModal(engine::Object& modal, const Nodes::TaskItemInfo& info, bool clickedOnProducer);
bool IsChestInfoModal(const engine::Object& modal);
// ChestInfoModal.Initialize(chestItemID, family, level).
void InitializeChestInfoModal(engine::Object& modal, const std::string& chestItemID, ItemFamily family,
                              std::int32_t level);

// The story's modals, which the modal stack opens by name.
// Whether ConfigMonitor's captions configuration holds the scene.
bool HasCaptionScene(const std::string& sceneName);
bool IsCaptionsModal(const engine::Object& modal);
// CaptionsModal.Initialize(sceneName).
void InitializeCaptionsModal(engine::Object& modal, const std::string& sceneName);
bool IsCutsceneModal(const engine::Object& modal);
// CutsceneModal.Initialize().
void InitializeCutsceneModal(engine::Object& modal);

// The town's recipe modal, which the modal stack opens by name.
bool IsFactoryModal(const engine::Object& modal);
// FactoryModal.Initialize(buildingData, initialCamState).
void InitializeFactoryModal(engine::Object& modal, std::shared_ptr<BuildingData> buildingData,
                            const EventDataMoveCam& initialCamState);
// The town's building store, which the modal stack opens by name.
bool IsBuildingsStoreModal(const engine::Object& modal);
// BuildingsStoreModal.Initialize(selectedSection).
void InitializeBuildingsStoreModal(engine::Object& modal, std::int32_t selectedSection);

}  // namespace forward_calls
