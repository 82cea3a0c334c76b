#include "town/customers/walk_in_customer.h"

#include <algorithm>
#include <random>

#include <spdlog/spdlog.h>

#include "board/item_manager.h"
#include "board/item_sprites.h"
#include "board/touch_monitor.h"
#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/paths/resource_files.h"
#include "core/sound/audio_manager.h"
#include "core/templates/object_templates.h"
#include "core/time/zr_time.h"
#include "core/tutorial/tutorial_state.h"
#include "core/ui/world_ui_scaler.h"
#include "engine/core/scene_host.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "orders/seams/drawer_calls.h"
#include "orders/task_monitor.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"
#include "town/customers/customer_draws.h"
#include "town/customers/customer_queue.h"

namespace {

constexpr const char* kCameraTag = "MergeSceneCam";
constexpr const char* kOldLady = "Old_Lady";
constexpr const char* kYoungMan = "Young_Man";
constexpr const char* kYoungLady = "Young_Lady";

EventMonitor& Bus() {
    return *EventMonitor::Instance();
}

void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}

template <class C>
void Show(const engine::Handle<C>& c, bool on) {
    if (C* comp = c.Get()) comp->object().SetActive(on);
}

// A menu picture stands in its own holder, which shows and hides with it.
void ShowHolder(const engine::Handle<engine::UiImage>& picture, bool on) {
    engine::UiImage* image = picture.Get();
    engine::Object* holder = image ? image->object().Parent() : nullptr;
    if (holder) holder->SetActive(on);
}

// The story orders whose customer is always the same person.
const char* StoryCharacter(std::int32_t batch, std::int32_t task) {
    if (batch == 1 && task == 1) return kOldLady;
    if (batch == 2 && task == 1) return kOldLady;
    if (batch == 2 && task == 2) return kYoungMan;
    if (batch == 2 && task == 3) return kYoungLady;
    return nullptr;
}

bool PlaceHolds(const UserData& user, const TaskID& order) {
    for (const auto& [position, entry] : user.npcByWalkInPosition)
        if (entry && entry->taskID == order) return true;
    return false;
}

void RaiseDisablePointer() {
    EventDataDisablePointer pointer;
    pointer.isUI = false;
    Bus().TriggerEvent(events::DisablePointer, pointer);
}

}  // namespace

WalkInCustomer* WalkInCustomer::Make(engine::Object& holder) {
    engine::Object* made = ObjectTemplates::Instantiate(kTemplatePath);
    if (!made) return nullptr;
    made->SetParent(&holder, false);
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    return made->Get<WalkInCustomer>();
}

void WalkInCustomer::Awake() {
    if (engine::Object* bubble = minTooltip.Get()) minTooltipScale = bubble->transform().LocalScale();
    if (engine::Object* panel = maxTooltip.Get()) {
        maxTooltipScale = panel->transform().LocalScale();
        panel->transform().SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    }
    if (auto* users = UserMonitor::Instance()) user = users->userData.get();
}

void WalkInCustomer::OnEnable() {
    Listen(events::ItemChange, &WalkInCustomer::OnItemChange);
    Listen(events::Tapped, &WalkInCustomer::OnTapOutside);
    Listen(events::TappedOnCustomer, &WalkInCustomer::OnTapOutside);
}

// Setting up.

bool WalkInCustomer::Initialize(std::int32_t batch, std::int32_t task, const WalkInPlaces& walkInPlaces,
                                const std::string& prevCharName, std::int32_t posIndex,
                                const std::string& curCharName) {
    if (engine::Object* camera = world().FindWithTag(kCameraTag)) cam = camera->Get<engine::Camera>();
    user = UserMonitor::Instance()->userData.get();

    TaskMonitor& tasks = *TaskMonitor::Instance();
    if (TaskMonitor::IsAuxTask(batch)) {
        randomTask = tasks.GetRandomAuxTaskForCustomer(posIndex);
        if (randomTask == TaskID{}) {
            // Nothing the player's buildings make can be asked for yet: nobody comes.
            spdlog::info("No walk-in order can be made: no customer comes");
            object().Destroy();
            return false;
        }
        batchID = randomTask.batchID;
        taskID = randomTask.taskID;
    } else {
        batchID = batch;
        taskID = task;
    }
    places = walkInPlaces;
    walkInTasksConfig = ConfigMonitor::Instance()->GetWalkInTasksConfig();

    if (const char* story = StoryCharacter(batch, task))
        character = story;
    else
        character = curCharName.empty() ? GetCharacterName(prevCharName) : curCharName;

    walkInPosIndex = posIndex == -1 ? GetEmptyWalkInIndex() : posIndex;
    if (walkInPosIndex == -1) {
        spdlog::info("Negative position index, for batchID: {} and taskID: {}", batchID, taskID);
        object().Destroy();
        return false;
    }

    spdlog::info("Customer: {} with batchID: {} taskID: {}", character, batchID, taskID);
    WalkInTaskPos entry;
    entry.characterName = character;
    entry.taskID = TaskID{batchID, taskID, TaskMonitor::IsAuxTask(batchID)};
    user->npcByWalkInPosition[walkInPosIndex] = entry;

    FillItems(tasks.GetRequiredItemsForTaskID(entry.taskID));
    Show(seperator, tasks.GetRequiredItemsForTaskID(entry.taskID).size() > 1);
    if (coinReward) coinReward->SetText(std::to_string(tasks.GetCoinsRewardForTask(entry.taskID)));
    if (xpReward) xpReward->SetText(std::to_string(tasks.GetXPForTask(entry.taskID)));

    Show(minTooltip, false);
    Show(menu, false);
    const bool walkInOrder = TaskMonitor::IsAuxTask(batch);
    Show(skipButton, walkInOrder);
    if (engine::UiImage* deliver = sellButton.Get()) {
        engine::Transform& rect = deliver->transform();
        rect.SetSizeDelta({walkInOrder ? kWalkInDeliverWidth : kStoryDeliverWidth, rect.SizeDelta().y});
    }
    LoadCharacter();
    return true;
}

void WalkInCustomer::FillItems(const std::vector<std::string>& required) {
    for (const auto& picture : minItems) Show(picture, false);
    for (const auto& picture : maxItems) ShowHolder(picture, false);
    countByItemID.clear();
    for (const std::string& id : required) ++countByItemID[id];
    for (std::size_t i = 0; i < required.size(); ++i) {
        const std::string sprite = ItemSprite(required[i]);
        if (i < minItems.size() && minItems[i]) {
            minItems[i]->sprite = engine::SpriteRef(sprite);
            Show(minItems[i], true);
        }
        if (i < maxItems.size() && maxItems[i]) {
            maxItems[i]->sprite = engine::SpriteRef(sprite);
            ShowHolder(maxItems[i], true);
        }
    }
    if (layOutItems) layOutItems(std::min(required.size(), minItems.size()));
}

void WalkInCustomer::LoadCharacter() {
    engine::Object* holder = skeletonHolder.Get();
    if (!holder) return;
    const std::string assets = world().GetHost().assetFolder.string();
    const std::string dataPath = Paths::Resources::CharacterSkeletonPath(character);
    auto data = engine::LoadSkeleton(assets, Paths::Resources::SkeletonFile(dataPath));
    if (!data) spdlog::error("* * * customer {} has no skeleton at {}", character, dataPath);
    engine::SkeletonAnimation& figure = holder->Add<engine::SkeletonAnimation>();
    figure.Initialize(std::move(data), kSortingLayer, 0);
    charAnim = figure;
    idle = Paths::Resources::AnimationName(Paths::Resources::CharacterAnimationPath(character, "Idle"));
    walk = Paths::Resources::AnimationName(Paths::Resources::CharacterAnimationPath(character, "Walk"));
    talk = Paths::Resources::AnimationName(Paths::Resources::CharacterAnimationPath(character, "Talk"));
}

std::string WalkInCustomer::GetCharacterName(const std::string& prevCharName) {
    std::vector<std::string> taken{prevCharName};
    if (user)
        for (const auto& [position, entry] : user->npcByWalkInPosition)
            if (entry) taken.push_back(entry->characterName);
    std::vector<std::string> candidates;
    if (walkInTasksConfig)
        for (const std::string& name : walkInTasksConfig->characters)
            if (std::find(taken.begin(), taken.end(), name) == taken.end()) candidates.push_back(name);
    if (candidates.empty()) return prevCharName;
    return candidates[customer_draws::Below(candidates.size())];
}

std::int32_t WalkInCustomer::GetEmptyWalkInIndex() const {
    if (!user) return -1;
    for (std::int32_t p = 0; p < WalkInPlaces::kCount; ++p) {
        const auto slot = user->npcByWalkInPosition.find(p);
        if (slot == user->npcByWalkInPosition.end() || !slot->second) return p;
    }
    return -1;
}

// Coming in.

void WalkInCustomer::Walk() {
    Bus().TriggerEvent(events::ItemChange);
    Show(minTooltip, true);
    const std::size_t at = static_cast<std::size_t>(walkInPosIndex);
    engine::Object* start = at < places.startPos.size() ? places.startPos[at].Get() : nullptr;
    engine::Object* end = at < places.endPos.size() ? places.endPos[at].Get() : nullptr;
    if (start) transform().SetPosition(start->transform().Position());
    engine::Tweens tweens(*this);
    auto sequence = tweens.MakeSequence();
    if (engine::SkeletonAnimation* figure = charAnim.Get()) {
        figure->SetAlpha(0.0f);
        figure->SetAnimation(0, walk, true);
        sequence.Insert(0.0f, tweens.Fade(*figure, 1.0f, kFadeInSeconds));
    }
    if (end) sequence.Insert(0.0f, tweens.Move(transform(), end->transform().Position(), kWalkSeconds));
    sequence.AppendCallback([this] {
        if (engine::SkeletonAnimation* figure = charAnim.Get()) {
            figure->SetAnimation(0, talk, false);
            figure->AddAnimation(0, idle, true);
        }
        Bus().TriggerEvent(events::ItemChange);
        allowTap = true;
    });
}

void WalkInCustomer::SetIdle() {
    const std::size_t at = static_cast<std::size_t>(walkInPosIndex);
    if (at < places.endPos.size() && places.endPos[at])
        transform().SetPosition(places.endPos[at]->transform().Position());
    allowTap = true;
    Show(minTooltip, true);
    if (engine::SkeletonAnimation* figure = charAnim.Get()) figure->SetAnimation(0, idle, true);
}

// The ticks.

void WalkInCustomer::OnItemChange() {
    if (!user || leaving_) return;
    const auto slot = user->npcByWalkInPosition.find(walkInPosIndex);
    if (slot == user->npcByWalkInPosition.end() || !slot->second) return;
    const ItemManager& registry = *ItemManager::Instance();
    const auto& required = TaskMonitor::Instance()->GetRequiredItemsForTaskID(slot->second->taskID);
    tsl::ordered_map<std::string, std::int32_t> seen;
    bool anyMissing = false;
    for (std::size_t i = 0; i < required.size(); ++i) {
        const bool held = registry.GetItemCount(required[i]) >= ++seen[required[i]];
        anyMissing = anyMissing || !held;
        if (i < minItemsAvailable.size()) Show(minItemsAvailable[i], held);
        if (i < maxItemsAvailable.size()) Show(maxItemsAvailable[i], held);
    }
    if (engine::UiImage* deliver = sellButton.Get()) deliver->grey = anyMissing;
}

// Taps and the menu.

bool WalkInCustomer::TutorialOrderStepActive() const {
    const TutorialState& steps = TutorialState::Get();
    return steps.Step(TutorialID::task1) || steps.Step(TutorialID::task2) || steps.Step(TutorialID::task3);
}

bool WalkInCustomer::MenuOpen() const {
    const engine::Object* m = menu.Get();
    return m && m->ActiveSelf();
}

void WalkInCustomer::OnPointerClick(engine::PointerEventData&) {
    EventDataStr tapped;
    tapped.value = character;
    Bus().TriggerEvent(events::TappedOnCustomer, tapped);
    if (allowTap) {
        const bool guided = TutorialOrderStepActive();
        auto pointAtDeliver = [this] {
            RaiseDisablePointer();
            EventDataTapPointer pointer;
            if (engine::UiImage* deliver = sellButton.Get()) pointer.tapPosition = deliver->transform();
            pointer.isUI = false;
            pointer.isDoubleTap = false;
            Bus().TriggerEvent(events::TapPointer, pointer);
        };
        if (MenuOpen()) {
            CloseMaxToolTip();
            if (guided) {
                pointAtDeliver();
                EventDataMoveCam move;
                move.to = transform().Position() + glm::vec3(0.0f, kTutorialCamLift, 0.0f);
                move.time = kTutorialCamSeconds;
                move.zoom = kTutorialCamZoom;
                move.ease = engine::Ease::InOutQuad;
                Bus().TriggerEvent(events::MoveCam, move);
            }
        } else {
            if (guided) pointAtDeliver();
            OpenMaxTooltip();
        }
    }
    if (auto* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent("walk_in_click");
}

void WalkInCustomer::OnTapOutside() {
    if (MenuOpen()) CloseMaxToolTip();
}

void WalkInCustomer::CloseMaxToolTip() {
    if (TutorialOrderStepActive() || !MenuOpen()) return;
    engine::Object* panel = maxTooltip.Get();
    engine::Object* bubble = minTooltip.Get();
    if (!panel || !bubble) return;
    engine::Tweens tweens(*this);
    tweens.MakeSequence()
        .Append(tweens.Scale(panel->transform(), glm::vec3(0.0f, 0.0f, 1.0f), kMenuSeconds)
                    .SetEase(engine::Ease::InOutQuad))
        .AppendCallback([this] {
            Show(menu, false);
            RaiseMenu(false);
            Show(minTooltip, true);
        })
        .Append(tweens.Scale(bubble->transform(), minTooltipScale, kMenuSeconds).SetEase(engine::Ease::InOutQuad));
}

void WalkInCustomer::OpenMaxTooltip() {
    engine::Object* panel = maxTooltip.Get();
    engine::Object* bubble = minTooltip.Get();
    if (!panel || !bubble) return;
    if (WorldUIScaler* scaler = maxTooltipScaler.Get()) {
        maxTooltipScale = scaler->GetScaleForCurrentZoom(0.0f);
        maxTooltipScale.z = 1.0f;
    }
    engine::Tweens tweens(*this);
    tweens.MakeSequence()
        .Append(tweens.Scale(bubble->transform(), glm::vec3(0.0f, 0.0f, 1.0f), kBubbleShrinkSeconds)
                    .SetEase(engine::Ease::InOutQuad))
        .AppendCallback([this] { Show(minTooltip, false); });
    tweens.Scale(panel->transform(), maxTooltipScale, kMenuSeconds).SetEase(engine::Ease::InOutQuad);
    Show(menu, true);
    RaiseMenu(true);
}

// An open menu stands over the bubbles of the customers below, which would otherwise hide its buttons.
void WalkInCustomer::RaiseMenu(bool raised) {
    if (engine::Object* o = canvas.Get())
        if (auto* c = o->Get<engine::Canvas>()) c->sortingOrder = raised ? kOpenMenuOrder : 0;
}

void WalkInCustomer::OpenPopupModal(std::size_t index) {
    if (auto* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    // The chain shows in one of two layouts, the wide one for an item with a producer part: either is open.
    const ModalMonitor& modals = *ModalMonitor::Instance();
    if (modals.IsModalOpenByName(kChainInfoModal) || modals.IsModalOpenByName(ModalMonitor::kChainInfoModal2) || !user)
        return;
    const auto slot = user->npcByWalkInPosition.find(walkInPosIndex);
    if (slot == user->npcByWalkInPosition.end() || !slot->second) return;
    const auto& required = TaskMonitor::Instance()->GetRequiredItemsForTaskID(slot->second->taskID);
    if (index >= required.size()) return;
    drawer_calls::OpenChainInfoModal(TaskMonitor::Instance()->GetTaskItemInfo(required[index]));
}

// Delivering and skipping.

glm::vec3 WalkInCustomer::FlyTarget() const {
    const std::size_t at = static_cast<std::size_t>(walkInPosIndex);
    if (at < places.endPos.size() && places.endPos[at]) return places.endPos[at]->transform().Position();
    return transform().Position();
}

void WalkInCustomer::OnClickDeliver() {
    if (leaving_ || TouchMonitor::State().draggingItem || !user) return;
    const ItemManager& registry = *ItemManager::Instance();
    for (const auto& [id, count] : countByItemID) {
        if (registry.GetItemCount(id) >= count) continue;
        OnTapOutside();
        ModalMonitor::Instance()->OpenFloatMessage(std::string(kItemsMissingText), kToastSeconds);
        if (batchID == 2 && taskID == 6 && countByItemID.contains(kMissingGuideItem)) {
            EventDataStr missing;
            missing.value = kMissingGuideItem;
            Bus().TriggerEvent(events::MissingItem, missing);
        }
        return;
    }

    TaskMonitor& tasks = *TaskMonitor::Instance();
    const TaskID order{batchID, taskID, TaskMonitor::IsAuxTask(batchID)};
    if (!tasks.CompleteTask(order, FlyTarget(), true)) return;  // it said why; the customer stays
    allowTap = false;
    leaving_ = true;
    Show(menu, false);
    tasks.AddNewTasksOnCollect(order);
    user->npcByWalkInPosition[walkInPosIndex] = std::nullopt;
    Leave();
    Bus().TriggerEvent(events::RefreshAfterTaskComplete);
    SetUpNextAfterDelivery();
    GuideAfterDelivery();
}

void WalkInCustomer::SetUpNextAfterDelivery() {
    const std::int32_t level = UserMonitor::Instance()->GetCurrentLevel();
    if (level < drawer_calls::TruckUnlockLevel() && !user->activeTasks.empty()) {
        const TaskID first = user->activeTasks.front();
        if (first.batchID <= 1) {
            // Given to the scene: this customer is gone before the next one comes.
            const WalkInPlaces at = places;
            const std::string prev = character;
            engine::Tweens(world().Scene())
                .MakeSequence()
                .AppendInterval(kNextStorySeconds)
                .AppendCallback([at, prev, first] {
                    UserData* player = UserMonitor::Instance()->userData.get();
                    if (!player) return;
                    const std::int32_t free = customer_queue::GetEmptyWalkInIndex(*player);
                    engine::Object* holder = at.Holder(free);
                    if (!holder) return;
                    WalkInCustomer* next = Make(*holder);
                    if (next && next->Initialize(first.batchID, first.taskID, at, prev, free, "")) next->Walk();
                });
        } else if (first.batchID > 2 || first.taskID != 1) {
            BringAllCustomers();
        }
        return;
    }
    user->lastAuxTasksSpawnTime = ZRTime::GetServerTime();
    spdlog::info("last aux task time is set: {}", ZRTime::UtcToUnixNano(user->lastAuxTasksSpawnTime));
    EventDataFloat wait;
    wait.value = user->truckUnlocked ? UserData::Shared().customerReturnTimeAfterDeliver : kReturnWhileTruckLocked;
    Bus().TriggerEvent(events::QueueNextCustomer, wait);
}

void WalkInCustomer::GuideAfterDelivery() {
    if (!TutorialOrderStepActive()) return;
    RaiseDisablePointer();
    // Given to the scene: the next guided step starts after this customer has gone.
    auto sequence = engine::Tweens(world().Scene()).MakeSequence();
    if (!TutorialState::Get().Step(TutorialID::task3)) {
        sequence.AppendInterval(kTutorialUnlockSeconds).AppendCallback([] {
            TouchMonitor::State().forcePanLock = false;
            TouchMonitor::State().forceZoomLock = false;
        });
    }
    sequence.AppendInterval(kTutorialNextSeconds).AppendCallback([] {
        TutorialState& steps = TutorialState::Get();
        if (steps.TakeStep(TutorialID::task1)) EventMonitor::Instance()->TriggerEvent(events::StartTask2);
        if (steps.TakeStep(TutorialID::task2)) EventMonitor::Instance()->TriggerEvent(events::StartTask3);
        steps.TakeStep(TutorialID::task3);
    });
}

void WalkInCustomer::BringAllCustomers() {
    if (user->truckUnlocked) {
        spdlog::info("truck is unlocked, returning");
        return;
    }
    std::string prev = character;
    int n = 1;
    const std::vector<TaskID> orders = user->activeTasks;
    for (const TaskID& order : orders) {
        if (PlaceHolds(*user, order)) continue;
        const std::int32_t p = GetEmptyWalkInIndex();
        if (p == 2 && order.batchID >= drawer_calls::TruckUnlockLevel()) continue;
        if (p == -1) {
            spdlog::info("Empty pos is negative, returning");
            return;
        }
        engine::Object* holder = places.Holder(p);
        WalkInCustomer* next = holder ? Make(*holder) : nullptr;
        if (!next || !next->Initialize(order.batchID, order.taskID, places, prev, -1, "")) continue;
        next->object().SetActive(false);
        engine::Handle<WalkInCustomer> coming = *next;
        // Given to the scene: this customer is gone before the last of them comes.
        engine::Tweens(world().Scene())
            .MakeSequence()
            .AppendInterval(kStoryStagger * static_cast<float>(n))
            .AppendCallback([coming] {
                if (WalkInCustomer* c = coming.Get()) {
                    c->object().SetActive(true);
                    c->Walk();
                }
            });
        prev = next->character;
        ++n;
    }
}

void WalkInCustomer::OnClickSkip() {
    if (leaving_ || !TaskMonitor::IsAuxTask(batchID) || !user) return;
    allowTap = false;
    leaving_ = true;
    Show(menu, false);
    user->npcByWalkInPosition[walkInPosIndex] = std::nullopt;
    Leave();
    std::erase(user->activeAuxTasks, randomTask);
    user->activeAuxTasksData.erase(TaskMonitor::GetTaskIDString(randomTask));
    user->lastAuxTasksSpawnTime = ZRTime::GetServerTime();
    EventDataFloat wait;
    wait.value = UserData::Shared().customerReturnTimeAfterSkip;
    Bus().TriggerEvent(events::QueueNextCustomer, wait);
    Bus().TriggerEvent(events::RefreshAfterTaskComplete);
}

void WalkInCustomer::Leave() {
    Show(minTooltip, false);
    engine::SkeletonAnimation* figure = charAnim.Get();
    engine::Tweens tweens(*this);
    auto sequence = tweens.MakeSequence();
    if (figure)
        sequence.Append(tweens.Fade(*figure, 0.0f, kLeaveSeconds));
    else
        sequence.AppendInterval(kLeaveSeconds);
    sequence.AppendCallback([this] { object().Destroy(); });
}
