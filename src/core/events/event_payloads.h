#pragma once
// The payload records of the event bus. Each derives from EventData, has only public fields, in this order,
// and starts with every field empty or zero; its raiser fills it. The catalogue (events.h) ties each event to
// its record.
#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "core/events/event_data.h"
#include "core/task_id.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"

// Kinds that later parts of the game define; the records only carry them.
enum class ItemType : std::int32_t;
enum class ItemFamily : std::int32_t;
class BuildingItem;
class BaseMergeItem;

class EventDataStr : public EventData {
public:
    std::string value;
};

class EventDataInt : public EventData {
public:
    std::int32_t value = 0;
};

class EventDataFloat : public EventData {
public:
    float value = 0.0f;
};

class EventDataBool : public EventData {
public:
    bool value = false;
};

// Never raised.
class EventDataDoubleInt : public EventData {
public:
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
};

enum class ErrorInfoCode : std::int32_t { None = 0, ForceUpdate = 1, ServerMaintenance = 2 };

class EventDataErrorInfoCode : public EventData {
public:
    ErrorInfoCode code = ErrorInfoCode::None;
};

class EventDataVector3 : public EventData {
public:
    glm::vec3 value{0.0f};  // a world position
};

class EventDataTransform : public EventData {
public:
    engine::Handle<engine::Transform> objectTransform;
};

class EventDataBuilding : public EventData {
public:
    engine::Handle<BuildingItem> building;
    bool editingBuildingExists = false;
    std::string tag;
};

class EventDataShowInfoBar : public EventData {
public:
    glm::ivec3 cellPosition{0};
    std::string itemID;
    std::int32_t orderInChain = 0;
    ItemType itemType{};
    ItemFamily itemFamily{};
    std::string itemName;
    std::string message;
    std::int32_t sellAmount = 0;
    std::int32_t spawnCapacity = 0;
    std::int32_t speedUpCost = 0;
    bool showOpenButton = false;
};

// One record per item id and change: minus one for each merged source, plus one for the result.
class EventDataItemChange : public EventData {
public:
    std::string itemID;
    std::int32_t count = 0;  // the signed change
};

class EventDataTaskByBatch : public EventData {
public:
    TaskID taskID;
};

class EventDataBasicItemInfo : public EventData {
public:
    std::string itemID;
    ItemFamily family{};
    std::int32_t orderInChain = 0;
    ItemType itemTyp{};
};

class EventDataInstanceID : public EventData {
public:
    std::int32_t itemID = 0;  // the engine's instance id of an object
};

// Never raised.
class EventDataSpawnerFormation : public EventData {
public:
    std::int32_t level = 0;
    std::int32_t state = 0;
    std::string prefStr;
};

class EventDataItemID : public EventData {
public:
    std::string itemID;
};

// The four currency fly-ins: from a screen point, of a size (the level of the item that yielded the currency, or
// 1 to 3 for grants that come from no item), of an amount.
class EventDataXpAnim : public EventData {
public:
    glm::vec3 screenPosition{0.0f};
    std::int32_t xpLevel = 0;
    std::int32_t xp = 0;
};

class EventDataGemsAnim : public EventData {
public:
    glm::vec3 screenPosition{0.0f};
    std::int32_t gemsLevel = 0;
    std::int32_t gems = 0;
};

class EventDataCoinsAnim : public EventData {
public:
    glm::vec3 screenPosition{0.0f};
    std::int32_t coinsLevel = 0;
    std::int32_t coins = 0;
};

class EventDataEnergyAnim : public EventData {
public:
    glm::vec3 screenPosition{0.0f};
    std::int32_t energyLevel = 0;
    std::int32_t energy = 0;
};

// Never raised.
class EventDataMoveToBoardAnim : public EventData {
public:
    glm::vec3 screenPosition{0.0f};
    std::string itemID;
};

enum class RewardAnimType : std::int32_t { None = 0, Gems = 1, Coins = 2, Xp = 3 };

class EventDataRewardAnim : public EventData {
public:
    RewardAnimType type = RewardAnimType::None;
    std::int32_t value = 0;
};

// A camera move; also kept as a saved camera state.
class EventDataMoveCam : public EventData {
public:
    glm::vec3 to{0.0f};
    float time = 0.0f;  // seconds
    float zoom = 0.0f;
    engine::Ease ease = engine::Ease::OutQuad;
};

class EventDataTapPointer : public EventData {
public:
    engine::Handle<engine::Transform> tapPosition;
    glm::vec3 offset{0.0f};
    bool isUI = false;
    bool isDoubleTap = false;
};

// Never raised.
class EventDataSwipePointer : public EventData {
public:
    engine::Handle<engine::Transform> start;
    engine::Handle<engine::Transform> end;
    glm::vec3 offset{0.0f};
    bool isUI = false;
};

class EventDataDisablePointer : public EventData {
public:
    bool isUI = false;
    std::string pref;  // a preference key to set true and write when the pointer hides; empty for none
};

class EventDataFlyAnimation : public EventData {
public:
    engine::Handle<BaseMergeItem> flyingObj;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    float flyTime = 0.0f;  // seconds
    std::function<void()> precall;
    std::function<void()> postcall;
};
