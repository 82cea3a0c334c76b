/*
 * Copies configuration tables, read through FlatBuffers accessors, into plain records that own
 * their strings and lists, so a result does not depend on the file's buffer staying alive. Small
 * helpers convert one row each, and the list helpers apply them level by level, so a root
 * conversion reads its own scalars and hands the nested tables down. Buildings, fixed positions
 * and captions are built into maps keyed by id or name, where a repeated key ends the conversion
 * with ConfigFormatError. Nothing is shared between calls, so conversions can run in any order,
 * and a thrown error leaves the caller without a partial record.
 */
#include "config/fbs_to_struct.h"

#include <string>

#include "config/config_format_error.h"
#include "schema/aux_tasks_config_generated.h"
#include "schema/buildings_config_generated.h"
#include "schema/captions_config_generated.h"
#include "schema/common_info_generated.h"
#include "schema/daily_deals_config_generated.h"
#include "schema/energy_buy_config_generated.h"
#include "schema/fixed_positions_config_generated.h"
#include "schema/locked_items_position_config_generated.h"
#include "schema/merge_item_configs_generated.h"
#include "schema/sell_item_config_generated.h"
#include "schema/shop_config_generated.h"
#include "schema/tasks_config_generated.h"
#include "schema/walk_in_tasks_config_generated.h"
#include "schema/xp_level_config_generated.h"

namespace {

// Keeps "absent" and "empty" apart: a missing field becomes nullopt, while a stored text of length
// zero becomes a present, empty string.
std::optional<std::string> Text(const flatbuffers::String* text) {
    if (text == nullptr) {
        return std::nullopt;
    }
    return text->str();
}

// Applies `convert` to every element of a vector of tables, in order; an absent vector gives an empty list.
template <class Out, class In, class Convert>
std::vector<Out> Each(const flatbuffers::Vector<flatbuffers::Offset<In>>* in, Convert convert) {
    std::vector<Out> out;
    if (in != nullptr) {
        out.reserve(in->size());
        // Elements are dereferenced without a null check because the entries of a FlatBuffers
        // offset vector are not optional; only the vector itself can be missing.
        for (const In* element : *in) {
            out.push_back(convert(*element));
        }
    }
    return out;
}

// Works like Each, but for strings. A list has no place for a missing entry, so the elements are
// plain strings rather than the optionals that Text returns.
std::vector<std::string> Texts(const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::String>>* in) {
    std::vector<std::string> out;
    if (in != nullptr) {
        out.reserve(in->size());
        for (const flatbuffers::String* text : *in) {
            out.push_back(text->str());
        }
    }
    return out;
}

// Widens each number of a scalar vector into `Out` (an int32 or an enumeration of one).
template <class Out, class In>
std::vector<Out> Numbers(const flatbuffers::Vector<In>* in) {
    std::vector<Out> out;
    if (in != nullptr) {
        out.reserve(in->size());
        for (In number : *in) {
            // The cast does not test whether the number is a named enumerator. An unknown family
            // in the file therefore arrives as an ItemFamily without a name, and code that
            // switches over it needs a path for that.
            out.push_back(static_cast<Out>(number));
        }
    }
    return out;
}

// Stays a list rather than a map because position can carry meaning: in levelVsCurrency the price
// of level 3 is the entry at index 2, so sorting the pairs or dropping a repeated key would shift
// the prices behind it.
std::vector<IntKeyValue> IntPairs(const flatbuffers::Vector<flatbuffers::Offset<packets::IntKeyValueFBS>>* in) {
    return Each<IntKeyValue>(in, FbsToStruct::GetIntKeyValueFromFBS);
}

// A key may be nullopt in the result, so a reader has to test it before using it as an item id.
std::vector<StringIntKeyValue> StringIntPairs(
    const flatbuffers::Vector<flatbuffers::Offset<packets::StringIntKeyValueFBS>>* in) {
    return Each<StringIntKeyValue>(in, FbsToStruct::GetStringIntKeyValueFromFBS);
}

// Shared by the ordinary and the auxiliary task configurations, so a change here affects the
// rewards of both.
RewardsByTaskDifficulty Reward(const packets::RewardsByTaskDifficultyFBS& row) {
    return RewardsByTaskDifficulty{.taskDifficulty = row.Tdf(), .xp = row.Xp(), .coins = row.Coin()};
}

// The two probability lists are copied as stored; nothing here adds up or scales the weights.
ChestContentConfig ChestContent(const packets::ChestContentConfigFBS& rule) {
    return ChestContentConfig{
        .spawnerCategory = static_cast<SpawnerCategory>(rule.SpawnerCategory()),
        .spawnCount = rule.SpawnCount(),
        .family = static_cast<ItemFamily>(rule.Family()),
        .countVsProb = IntPairs(rule.CountVsProb()),
        .levelVsProb = IntPairs(rule.LevelVsProb()),
    };
}

// The texts and the order are set for each level, then the three optional parts are added
// independently of one another. A level can carry none of them, or more than one, since no branch
// excludes another.
ItemConfig Item(const packets::ItemConfigFBS& level) {
    ItemConfig item{
        .order = level.Order(),
        .assetName = Text(level.AssetName()),
        .itemName = Text(level.ItemName()),
        .xpOnSpawn = Text(level.XpOnSpawn()),
    };
    // The test is for the table's presence, not for its content: a consumable with value 0 is
    // still assigned, and a level without the table keeps the member's default.
    if (const auto* consumable = level.Consumable()) {
        item.consumable = ConsumableConfig{.value = consumable->Val()};
    }
    // A chest without a contents list still becomes a chest, with chestContents empty.
    if (const auto* chest = level.Chest()) {
        item.chest = ChestConfig{
            .chestOpenAssetName = Text(chest->Coan()),
            .chestRayAssetName = Text(chest->Cran()),
            .skipCost = chest->SkipCost(),
            .openTime = chest->OpenTime(),
            .chestContents = Each<ChestContentConfig>(chest->Cc(), ChestContent),
        };
    }
    if (const auto* producer = level.ProducerSpawner()) {
        item.producerSpawner = ProducerSpawnerConfig{
            .countVsProb = IntPairs(producer->CountVsProb()),
            .itemVsProb = StringIntPairs(producer->ItemVsProb()),
        };
    }
    return item;
}

// The levels keep the file's sequence, and their order numbers are copied without being used for
// sorting.
ChainConfig Chain(const packets::ChainConfigFBS& chain) {
    return ChainConfig{
        .family = static_cast<ItemFamily>(chain.Family()),
        .itemType = static_cast<ItemType>(chain.ItemType()),
        .parentSpawner = static_cast<ItemFamily>(chain.ParentSpawner()),
        .childSpawner = static_cast<ItemFamily>(chain.ChildSpawner()),
        .templateName = Text(chain.TemplateName()),
        .familyName = Text(chain.FamilyName()),
        .items = Each<ItemConfig>(chain.Items(), Item),
    };
}

// Mixes three list helpers because the stored elements differ: texts for the chests, scalars for
// the areas and tables for the building allowances. Repeated allowances for the same section and
// building stay separate entries; their counts are not added together.
XpAndLevel Level(const packets::XPLevelFBS& level) {
    return XpAndLevel{
        .level = level.Level(),
        .maxXp = level.MaxXp(),
        .name = Text(level.Name()),
        .chests = Texts(level.Ct()),
        .unlockedAreas = Numbers<std::int32_t>(level.Ua()),
        .unlockedBuildings = Each<SectionAndBuilding>(level.UnlockedBuildings(),
                                                      [](const packets::SectionAndBuildingFBS& allowance) {
                                                          return SectionAndBuilding{
                                                              .sectionID = allowance.SectionID(),
                                                              .buildingID = allowance.BuildingID(),
                                                              .count = allowance.Count(),
                                                          };
                                                      }),
    };
}

// Converts the rows of both lockedItems and lockedSpawners, so the two lists share one record type
// and are told apart only by the field that holds them.
LockedItemDataConfig LockedItemData(const packets::LockedItemDataConfigFBS& kind) {
    return LockedItemDataConfig{
        .count = kind.Count(),
        .lockLevel = static_cast<LockLevel>(kind.LockLevel()),
        .itemID = Text(kind.ItemID()),
        .isIntroducingSpawner = kind.IsIntroducingSpawner(),
    };
}

LockedItemConfig LockedArea(const packets::LockedItemConfigFBS& area) {
    // Converts one group of cells and is passed to Each below. The group's level is taken as it
    // is, without the cast to LockLevel that LockedItemData makes.
    auto cells = [](const packets::PositionsByLockLevelFBS& group) {
        PositionsByLockLevel out{.lockLevel = group.Level()};
        // A group without positions keeps its lock level and gets an empty list, so the number of
        // groups in the result matches the file.
        if (const auto* positions = group.Pos()) {
            out.positions.reserve(positions->size());
            for (const packets::Vector3IntFBS* cell : *positions) {
                out.positions.push_back(Vector3IntValue{.x = cell->X(), .y = cell->Y(), .z = cell->Z()});
            }
        }
        return out;
    };
    return LockedItemConfig{
        .order = area.Order(),
        .positionsByLockLevel = Each<PositionsByLockLevel>(area.PositionsByLockLevel(), cells),
        .lockedItems = Each<LockedItemDataConfig>(area.LockedItems(), LockedItemData),
        .lockedSpawners = Each<LockedItemDataConfig>(area.LockedSpawners(), LockedItemData),
    };
}

// The difficulty is copied as a number, the same field that the reward rows carry, but the task is
// not joined to its reward here.
TaskInfoData Task(const packets::TaskInfoFBS& task) {
    return TaskInfoData{
        .order = task.Order(),
        .taskDescription = Text(task.Td()),
        .itemsRequired = Texts(task.Ir()),
        .rewardItems = Texts(task.Ri()),
        .taskType = static_cast<TaskType>(task.Typ()),
        .taskDifficulty = task.Tdy(),
    };
}

// Fills the fields common to the kinds first and attaches completion rewards and factory data
// afterwards, if the file has those tables. The times are cast explicitly because braced
// initialisation rejects an implicit narrowing conversion to float.
BuildingType Building(const packets::BuildingTypeFBS& kind) {
    BuildingType building{
        .buildingID = kind.BuildingType(),
        .buildingName = Text(kind.Bname()),
        .tilesX = kind.TilesX(),
        .tilesY = kind.TilesY(),
        .info = Text(kind.Info()),
        .minPopulationRequired = kind.MinPopRequired(),
        .populationIncrease = kind.PopInc(),
        .populationCapacityIncrease = kind.PopCapInc(),
        .buildTime = static_cast<float>(kind.BuildTime()),
        .buildCost = kind.BuildCost(),
        .skipCost = kind.SkipCost(),
        .cropInterval = static_cast<float>(kind.CropInterval()),
        .cropGrowingStages = kind.CropGrowingStages(),
        .cropSkipCost = kind.CropSkipCost(),
        .cropOutputFamily = static_cast<ItemFamily>(kind.CropOutputFamily()),
    };
    // Rewards of zero in a stored table are still assigned; only a missing table leaves the member
    // at its default.
    if (const auto* rewards = kind.CompletionRewards()) {
        building.rewards = CompletionRewards{.xp = rewards->Xp(), .coins = rewards->Coins(), .gems = rewards->Gems()};
    }
    if (const auto* factory = kind.FactoryInfo()) {
        building.factoryConfig = FactoryInfo{
            .inputs = Each<InputItem>(factory->Inputs(),
                                      [](const packets::InputItem& input) {
                                          // The schema type and the record are both called
                                          // InputItem. The qualified name is the table being read,
                                          // the unqualified one the record being built.
                                          return InputItem{.inputID = Text(input.InputID()), .count = input.Count()};
                                      }),
            .outputItem = Text(factory->OutputItem()),
            .processingTime = static_cast<float>(factory->ProcessingTime()),
            .slotCost = factory->SlotCost(),
            .totalSlots = factory->TotalSlots(),
            .processingSkipCost = factory->ProcessingSkipCost(),
        };
    }
    return building;
}

// The price label, item id and product id can each be missing without an error, so a card that
// uses only one of them needs no placeholder texts.
ShopOption Option(const packets::ShopOptionFBS& option) {
    return ShopOption{
        .order = option.Order(),
        .currency = Text(option.Curr()),
        .gameCurrency = static_cast<GameCurrency>(option.GameCurrency()),
        .cost = option.Cost(),
        .value = option.Value(),
        .itemId = Text(option.ItemId()),
        .productID = Text(option.ProductId()),
        .itemCount = option.ItemCount(),
    };
}

// Takes a pointer so that a missing table can be reported instead of read. The field name
// completes the message, as in "the daily deals have no RareSpawnerCost". A stored cost of 0 is
// accepted, because only absence is refused.
SpawnerCost Cost(const packets::SpawnerCostFBS* cost, const char* field) {
    if (cost == nullptr) {
        throw ConfigFormatError(std::string("the daily deals have no ") + field);
    }
    return SpawnerCost{.cost = cost->Cost(), .gameCurrency = static_cast<GameCurrency>(cost->GameCurrency())};
}

// Adds under a key that must be new; `what` names the key in the error.
template <class Map, class Key, class Value>
void AddNew(Map& map, const Key& key, Value value, const std::string& what) {
    // The second part of emplace's result is false when the key is already in the map. Throwing
    // there prevents a later entry from being dropped silently, since emplace would keep the first
    // one. The value has already been moved into this call, so callers must not read it
    // afterwards, and the key must not refer to something inside it.
    if (!map.emplace(key, std::move(value)).second) {
        throw ConfigFormatError(what + " is listed twice");
    }
}

}  // namespace

// Also serves as the element converter that IntPairs passes to Each, so its signature has to stay
// callable with a single table reference.
IntKeyValue FbsToStruct::GetIntKeyValueFromFBS(const packets::IntKeyValueFBS& entry) {
    return IntKeyValue{.key = entry.Key(), .value = entry.Val()};
}

StringIntKeyValue FbsToStruct::GetStringIntKeyValueFromFBS(const packets::StringIntKeyValueFBS& entry) {
    return StringIntKeyValue{.key = Text(entry.Key()), .value = entry.Val()};
}

// Returns the bare list of chains, without the version and kind that the other root conversions
// carry. Two chains of the same family both stay in it.
std::vector<ChainConfig> FbsToStruct::GetMergeItemsConfigFromFBS(const packets::MergeItemConfigsFBS& root) {
    return Each<ChainConfig>(root.MergeChains(), Chain);
}

// The kind is copied from the file and not compared with the expected one: a stored 7 becomes
// ConfigType::XpLevelConfig, and another number passes through unchanged. The root conversions
// below treat it the same way.
XPLevelConfig FbsToStruct::GetXpLevelConfigFromFbs(const packets::XPLevelConfigFBS& root) {
    return XPLevelConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .levels = Each<XpAndLevel>(root.Levels(), Level),
    };
}

// The general item probabilities and those for levels below 5 remain two separate lists; choosing
// between them is left to the reader of the record. The introduce order is a sequence, so its
// positions must be preserved.
LockedItemsPositionConfig FbsToStruct::GetLockedItemsPositionConfigFromFbs(
    const packets::LockedItemsPositionConfigFBS& root) {
    return LockedItemsPositionConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .positionsByArea = Each<LockedItemConfig>(root.PositionsByArea(), LockedArea),
        .itemProbabilityByLevel = IntPairs(root.ItemProbabilityByLevel()),
        .itemProbabilityByLevelBelow5 = IntPairs(root.ItemProbabilityByLevelBelow5()),
        .spawnerProbabilityByLevel = IntPairs(root.SpawnerProbabilityByLevel()),
        .spawnerIntroduceOrder = Numbers<ItemFamily>(root.SpawnerIntroduceOrder()),
    };
}

// Tasks stay grouped: batches with 3 and 2 tasks give two TaskBatch records, not one list of 5. A
// batch without tasks is kept, with an empty list.
TasksConfig FbsToStruct::GetTasksConfigFromFbs(const packets::TasksConfigFBS& root) {
    return TasksConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .taskBarTaskLimit = root.TaskBarTaskLimit(),
        .rewardsByTaskDifficulty = Each<RewardsByTaskDifficulty>(root.RewardsByTaskDifficulty(), Reward),
        .tasksByBatch = Each<TaskBatch>(root.TasksByBatch(),
                                        [](const packets::TaskBatchFBS& batch) {
                                            return TaskBatch{
                                                .batchID = batch.BatchID(),
                                                .tasks = Each<TaskInfoData>(batch.Task(), Task),
                                            };
                                        }),
    };
}

// Scalars need no presence test, because a FlatBuffers accessor returns the schema's default for a
// field that was not stored. The lists go through helpers that accept a missing vector.
AuxTasksConfig FbsToStruct::GetAuxTasksConfigFromFbs(const packets::AuxTasksConfigFBS& root) {
    return AuxTasksConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .enabled = root.Enabled(),
        .interval = root.Interval(),
        .maxTasks = root.MaxTasks(),
        .maxTasksAfterConfigTasks = root.MaxTasksAfterConfigTasks(),
        .easyTaskProb = root.EasyTaskProb(),
        .easyTaskEnergyReq = root.EasyTaskEnergyReq(),
        .mediumTaskEnergyReq = root.MediumTaskEnergyReq(),
        .easyTaskItemLevels = Numbers<std::int32_t>(root.EasyTaskItemLevels()),
        .mediumTaskItemLevels = Numbers<std::int32_t>(root.MediumTaskItemLevels()),
        .rewardsByTaskDifficulty = Each<RewardsByTaskDifficulty>(root.RewardsByTaskDifficulty(), Reward),
    };
}

// A name listed twice stays twice, since the characters are a list and not a set.
WalkInTasksConfig FbsToStruct::GetWalkInTasksConfigFromFbs(const packets::WalkInTasksConfigFBS& root) {
    return WalkInTasksConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .characters = Texts(root.Characters()),
    };
}

// Builds a map of sections, each holding its own map of building kinds. The inner map belongs to
// one section, so building 3 may appear in sections 1 and 2, but a second building 3 in section 1
// throws "building 3 of section 1 is listed twice".
BuildingsConfig FbsToStruct::GetBuildingsConfigFromFbs(const packets::BuildingsConfigFBS& root) {
    BuildingsConfig config{.version = root.Version(), .configType = static_cast<ConfigType>(root.ConfigType())};
    if (const auto* sections = root.Sections()) {
        for (const packets::SectionFBS* in : *sections) {
            BuildingSection section{.sectionID = in->Section(), .sectionName = Text(in->SectionName())};
            if (const auto* kinds = in->BuildingTypes()) {
                for (const packets::BuildingTypeFBS* kind : *kinds) {
                    BuildingType building = Building(*kind);
                    // The id is copied first because the building is moved in the call below.
                    // Function arguments have no fixed left-to-right evaluation, so the key and
                    // the message must not depend on the moved object.
                    const std::int32_t id = building.buildingID;
                    AddNew(section.buildingTypes, id, std::move(building),
                           "building " + std::to_string(id) + " of section " + std::to_string(section.sectionID));
                }
            }
            const std::int32_t id = section.sectionID;
            // The section goes into the map only after its buildings are in place, because it is
            // moved here. One without buildings is still added, so its id can be looked up.
            AddNew(config.sections, id, std::move(section), "section " + std::to_string(id));
        }
    }
    return config;
}

// Nests section, then building type, then cells. Both maps refuse repeated keys, whereas repeated
// cells within one type stay in the list.
FixedPositionsConfig FbsToStruct::GetFixedPositionsConfigFromFbs(const packets::FixedPositionsConfigFBS& root) {
    FixedPositionsConfig config{.version = root.Version(), .configType = static_cast<ConfigType>(root.ConfigType())};
    if (const auto* sections = root.PosBySec()) {
        for (const packets::PosBySecFBS* section : *sections) {
            // Declared inside the loop so that each section starts with an empty map; the same
            // building type in two sections is then no duplicate.
            tsl::ordered_map<std::int32_t, std::vector<glm::ivec3>> byType;
            if (const auto* kinds = section->PosByType()) {
                for (const packets::PosByTypeFBS* kind : *kinds) {
                    std::vector<glm::ivec3> cells;
                    if (const auto* positions = kind->Positions()) {
                        cells.reserve(positions->size());
                        for (const packets::Vec2FBS* cell : *positions) {
                            // The stored cell has two coordinates and the record three, so z is
                            // fixed at 0: X 4 and Y 7 become (4, 7, 0).
                            cells.emplace_back(cell->X(), cell->Y(), 0);
                        }
                    }
                    // The braces widen the stored number to the map's key type and would fail to
                    // compile if the conversion could lose values. The temporary key lives until
                    // the call ends, long enough for the reference parameter.
                    AddNew(byType, std::int32_t{kind->Type()}, std::move(cells),
                           "the positions of building " + std::to_string(kind->Type()) + " of section " +
                               std::to_string(section->Section()));
                }
            }
            AddNew(config.posByTypeBySec, std::int32_t{section->Section()}, std::move(byType),
                   "the positions of section " + std::to_string(section->Section()));
        }
    }
    return config;
}

// Cards keep the file's sequence whatever their order numbers say: cards stored with orders 3, 1,
// 2 are not rearranged.
ShopConfig FbsToStruct::GetShopConfigFromFbs(const packets::ShopConfigFBS& root) {
    return ShopConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .shopOptions = Each<ShopOption>(root.Options(), Option),
    };
}

// A missing price ladder gives an empty costByPurchaseCount, so a lookup by purchase count has to
// allow for finding nothing.
EnergyBuyConfig FbsToStruct::GetEnergyBuyConfigFromFbs(const packets::EnergyBuyConfigFBS& root) {
    return EnergyBuyConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .costByPurchaseCount = IntPairs(root.CostByPurchaseCount()),
        .energy = root.Energy(),
    };
}

// The item count is read from its own field and not computed from the task, normal and spawner
// counts, so the four numbers can be changed independently in the file.
DailyDealsConfig FbsToStruct::GetDailyDealsConfigFromFbs(const packets::DailyDealsConfigFBS& root) {
    return DailyDealsConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .taskItemsCount = root.TaskItems(),
        .normalItemsCount = root.NormalItems(),
        .spawnersCount = root.Spawners(),
        .itemCostByLevel = IntPairs(root.ItemCostByLevel()),
        .rareSpawnerCost = Cost(root.RareSpawnerCost(), "RareSpawnerCost"),
        .commonSpawnerCost = Cost(root.CommonSpawnerCost(), "CommonSpawnerCost"),
        .itemsMaxLevel = root.ItemsMaxLevel(),
        .spawnersMaxLevel = root.SpawnersMaxLevel(),
        .itemCount = root.ItemCount(),
        .refreshCost = root.RefreshCost(),
    };
}

// Leaves currencyByConverterItem out of the initialiser, so it stays nullopt rather than becoming
// an empty list.
SellItemConfig FbsToStruct::GetSellItemConfigFromFbs(const packets::SellItemConfigFBS& root) {
    return SellItemConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .levelVsCurrency = IntPairs(root.LevelVsCurrency()),
        .producerCost = root.ProducerCost(),
    };
}

CommonInfoConfig FbsToStruct::GetCommonInfoConfigFromFbs(const packets::CommonInfoFBS& root) {
    return CommonInfoConfig{
        .version = root.Version(),
        .configType = static_cast<ConfigType>(root.ConfigType()),
        .maxEnergy = root.MaxEnergy(),
        .refillRate = root.RefillRate(),
    };
}

// Scenes are keyed by name and characters by name within their scene, so both names are required
// here, although other absent texts are accepted as nullopt.
CaptionsConfig FbsToStruct::GetCaptionsConfigFromFbs(const packets::CaptionsConfigFBS& root) {
    CaptionsConfig config{.version = root.Version(), .configType = static_cast<ConfigType>(root.ConfigType())};
    if (const auto* scenes = root.Scenes()) {
        for (const packets::SceneCaptionFBS* in : *scenes) {
            // Must come before the name is read below, which dereferences the pointer.
            if (in->SceneName() == nullptr) {
                throw ConfigFormatError("a caption scene has no name");
            }
            SceneCaption scene{.sceneName = in->SceneName()->str()};
            if (const auto* characters = in->NameAndPositions()) {
                for (const packets::NameAndPositionFBS* character : *characters) {
                    if (character->CharName() == nullptr) {
                        throw ConfigFormatError("a character of caption scene " + scene.sceneName + " has no name");
                    }
                    // The character's name is the key and the position the value, so two
                    // characters of a scene may share a position, and the same character may
                    // appear in several scenes.
                    AddNew(scene.nameAndPositions, character->CharName()->str(), std::int32_t{character->Position()},
                           "character " + character->CharName()->str() + " of caption scene " + scene.sceneName);
                }
            }
            // Lines remain a list in spoken order, so one character can have many. The name on a
            // line is optional and is not matched against the characters collected above.
            scene.captions = Each<CaptionInfo>(in->Captions(), [](const packets::CaptionInfoFBS& line) {
                return CaptionInfo{
                    .dialogue = Text(line.Dialogue()),
                    .expression = Text(line.Expression()),
                    .charName = Text(line.CharName()),
                };
            });
            // A copy is needed because the scene, including its sceneName, is moved in the next
            // call; a string read after that move could be empty in both the key and the message.
            std::string name = scene.sceneName;
            AddNew(config.scenes, name, std::move(scene), "caption scene " + name);
        }
    }
    return config;
}
