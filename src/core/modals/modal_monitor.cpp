/*
 * Creates, stacks and closes modals through two maps of handles: one caches instances by template
 * name, the other lists the open ones by key. An opener gets its instance from GetModal, checks
 * its kind and passes it to ShowModal, which registers it before showing it. Closing takes two
 * steps: CloseModal starts the hide, and CloseModalRemoveIndex drops the key afterwards. A closed
 * modal stays cached for its next opening, until ForgetAll empties both maps on a scene change or
 * a reload.
 */
#include "core/modals/modal_monitor.h"

#include <spdlog/spdlog.h>

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/confirmation_modal.h"
#include "core/modals/float_message_modal.h"
#include "core/modals/game_reset_modal.h"
#include "core/modals/info_modal.h"
#include "core/paths/paths.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/run_host.h"
#include "core/seams/forward_calls.h"
#include "core/templates/object_templates.h"

namespace {

// Appended to a template name before it is compared with object names: "InfoModal" is looked for
// as "InfoModal(Clone)".
constexpr const char* kCloneSuffix = "(Clone)";
constexpr const char* kNetworkRequired = "Internet Connection required !";

// With no event monitor alive the event is dropped silently.
template <class E>
void Raise(const E& event) {
    if (EventMonitor* bus = EventMonitor::Instance()) bus->TriggerEvent(event);
}

}  // namespace

void ModalMonitor::Awake() {
    Singleton::Awake();
    // The callback captures this, so OnDestroy has to disconnect it; otherwise a later scene
    // change would call into a destroyed object.
    sceneChanged_ = world().SceneChanged().Connect([this](const std::string&) { ForgetAll(); });
}

void ModalMonitor::OnDestroy() {
    Singleton::OnDestroy();
    sceneChanged_.Disconnect();
}

// A cached handle whose object has been destroyed falls through to a new instantiation, which
// overwrites the stale entry. A failed instantiation is not cached, so the next call tries again.
engine::Object* ModalMonitor::GetModal(const std::string& name) {
    if (const auto cached = cachedModals_.find(name); cached != cachedModals_.end())
        if (engine::Object* live = cached->second.Get()) return live;
    engine::Object* made = ObjectTemplates::Instantiate(std::string(Paths::PrefabPaths::UI_MODALS) + name);
    if (!made) return nullptr;
    cachedModals_[name] = made;
    return made;
}

// Both requirements are tested before anything changes: a refused modal gets no key, is not shown
// and raises no event.
void ModalMonitor::ShowModal(engine::Object& modal, bool shouldCloseBulletin) {
    BaseModal* base = modal.Get<BaseModal>();
    engine::Object* layer = world().FindWithTag(kModalLayerTag);
    if (!base || !layer) {
        spdlog::error("* * * {} cannot be shown: {}", modal.Name(),
                      base ? "the scene has no object tagged ModalLayer" : "it is not a modal");
        return;
    }
    if (!modal.Parent()) {
        modal.SetParent(layer, false);
    } else {
        // The modal is already in the scene, perhaps open or still hiding. Its old key must go
        // before the new one is added, or the same modal would be listed twice and closing it
        // would leave one entry behind. A key of -1 erases nothing, because real keys start at 1.
        const std::int32_t key = GetModalIndex(*base);
        if (key < 0) spdlog::error("Error: Modal has a parent but not in active modal list.");
        activeModals_.erase(key);
    }
    // Registered before Show runs, so the modal already counts as the top one there. If the last
    // key given was 5, a modal reopened from key 3 moves to key 6 and ranks above 4 and 5.
    activeModals_[modalZOrder_ + 1] = base;
    modal.SetSiblingIndex(modalZOrder_ + 1);
    ++modalZOrder_;
    base->Show();
    Raise(events::AtleastOneModalOpen);
    forward_calls::StopBoardHints();
    if (shouldCloseBulletin) Raise(events::CloseBulletin);
}

// Starts the hide and leaves the entry in the map, so the modal still counts as open meanwhile.
// Unknown keys and dead handles are ignored.
void ModalMonitor::CloseModal(std::int32_t key) {
    const auto it = activeModals_.find(key);
    if (it == activeModals_.end()) return;
    if (BaseModal* modal = it->second.Get()) modal->Hide();
}

void ModalMonitor::CloseModal(BaseModal& modal) {
    const std::int32_t key = GetModalIndex(modal);
    if (key >= 0) CloseModal(key);
}

// Called once a hide is over. With keys 2 and 5 open, removing 5 raises nothing; removing 2 then
// empties the map, rechecks the board hints and raises the event. An unregistered modal returns
// early, so a late call after ForgetAll cannot announce the closing a second time.
void ModalMonitor::CloseModalRemoveIndex(BaseModal& modal) {
    const std::int32_t key = GetModalIndex(modal);
    if (key < 0) return;
    activeModals_.erase(key);
    if (!activeModals_.empty()) return;
    forward_calls::RecheckBoardHints();
    Raise(events::AllModalsClosed);
}

// Closes the first match in key order, which is the one opened longest ago.
void ModalMonitor::CloseModalByName(std::string_view name) {
    const std::string cloneName = std::string(name) + kCloneSuffix;
    for (const auto& [key, modal] : activeModals_)
        if (modal && modal->object().Name() == cloneName) {
            // The loop must end here: a hide that finishes at once can erase this entry and
            // invalidate the iterator.
            CloseModal(key);
            return;
        }
}

void ModalMonitor::CloseTopModal() {
    if (const auto* top = Top()) CloseModal(top->first);
}

// Searches by the identity of the component, since the map is ordered by key alone. The result -1
// cannot clash with a real key.
std::int32_t ModalMonitor::GetModalIndex(const BaseModal& modal) const {
    for (const auto& [key, registered] : activeModals_)
        if (registered.Get() == &modal) return key;
    return -1;
}

std::int32_t ModalMonitor::GetTopModalIndex() const {
    const auto* top = Top();
    return top ? top->first : -1;
}

bool ModalMonitor::IsTopModal(const BaseModal& modal) const {
    const auto* top = Top();
    return top && top->second.Get() == &modal;
}

// Looks through the whole stack, so a blocking modal underneath a toast still counts. Handles that
// have died are skipped.
bool ModalMonitor::IsBlockingModalOpen() const {
    for (const auto& [key, modal] : activeModals_)
        if (modal && modal->modalType == ModalType::Blocking) return true;
    return false;
}

bool ModalMonitor::IsModalOpenByName(std::string_view name) const {
    const std::string cloneName = std::string(name) + kCloneSuffix;
    for (const auto& [key, modal] : activeModals_)
        if (modal && modal->object().Name() == cloneName) return true;
    return false;
}

// Answers false when nothing is open or the top handle is dead.
bool ModalMonitor::IsTopModalStubborn() const {
    const auto* top = Top();
    return top && top->second && top->second->IsStubborn();
}

// The router link is consulted only when the device is online and checkRouter is set. Online with
// checkRouter false answers false; online with it true and the link not joined shows the toast and
// answers true, as being offline does.
bool ModalMonitor::CanShowNetworkError(bool checkRouter) {
    const bool online = run_host::Device().IsReachable(run_host::Settings().routerHost);
    if (online && (!checkRouter || forward_calls::RouterJoined())) return false;
    OpenFloatMessage(kNetworkRequired, kToastSeconds);
    return true;
}

void ModalMonitor::Reload() {
    ForgetAll();
}

// The open list is cleared before the objects are destroyed, so a modal that reports back while
// being destroyed finds no key. This path does not raise the all-closed event, and modalZOrder_ is
// kept, so old keys are not given out again.
void ModalMonitor::ForgetAll() {
    activeModals_.clear();
    for (auto& [name, instance] : cachedModals_)
        if (engine::Object* live = instance.Get()) live->Destroy();
    cachedModals_.clear();
}

// The map is sorted by key, so its last entry is the newest opening. The pointer refers into the
// map and is valid until that entry is erased.
const std::pair<const std::int32_t, engine::Handle<BaseModal>>* ModalMonitor::Top() const {
    return activeModals_.empty() ? nullptr : &*activeModals_.rbegin();
}

// The component is checked before ShowModal, so a template of the wrong kind is never registered.
// Callers initialise the returned component after it has been shown.
template <class T>
T* ModalMonitor::Open(const std::string& name, bool shouldCloseBulletin) {
    engine::Object* modal = GetModal(name);
    T* component = modal ? modal->Get<T>() : nullptr;
    if (!component) {
        spdlog::error("* * * the modal {} cannot be opened", name);
        return nullptr;
    }
    ShowModal(*modal, shouldCloseBulletin);
    return component;
}

// Passes false so that a toast leaves the bulletin open, unlike the dialogs below. Initialize
// follows Show and restarts the animation, which also covers a toast that was already up.
void ModalMonitor::OpenFloatMessage(const std::string& message, float waitTime) {
    if (auto* toast = Open<FloatMessageModal>(std::string(kFloatMessage), false)) toast->Initialize(message, waitTime);
}

void ModalMonitor::OpenConfirmationModal(ConfirmationContext context, const std::string& title,
                                         const std::string& message, const std::string& positiveButtonText,
                                         const std::string& negativeButtonText) {
    if (auto* modal = Open<ConfirmationModal>(std::string(kConfirmationModal), true))
        modal->Initialize(context, title, message, positiveButtonText, negativeButtonText);
}

void ModalMonitor::OpenGameResetModal(ConfirmationContext context, const std::string& title, const std::string& message,
                                      const std::string& positiveButtonText, const std::string& negativeButtonText) {
    if (auto* modal = Open<GameResetModal>(std::string(kGameResetModal), true))
        modal->Initialize(context, title, message, positiveButtonText, negativeButtonText);
}

void ModalMonitor::OpenInfoModal(InfoContext context, const std::string& title, const std::string& message,
                                 const std::string& buttonText) {
    if (auto* modal = Open<InfoModal>(std::string(kInfoModal), true))
        modal->Initialize(context, title, message, buttonText);
}

// The order differs from the other openers: the level is set first, and a false result stops the
// modal from being shown at all.
void ModalMonitor::OpenLevelUpModal(std::int32_t level) {
    engine::Object* modal = GetModal(std::string(kLevelUpModal));
    if (!modal || !forward_calls::InitializeLevelUpModal(*modal, level)) {
        spdlog::error("* * * the modal {} cannot be opened", kLevelUpModal);
        return;
    }
    ShowModal(*modal, true);
}

// The kind is checked first because ShowModal accepts any BaseModal; a mismatch is logged and
// nothing opens. Initialisation follows the showing, an order the openers below share.
void ModalMonitor::OpenBuyEnergyModal() {
    engine::Object* modal = GetModal(std::string(kBuyEnergyModal));
    if (!modal || !forward_calls::IsBuyEnergyModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kBuyEnergyModal);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializeBuyEnergyModal(*modal);
}

void ModalMonitor::OpenFactoryModal(std::shared_ptr<BuildingData> buildingData,
                                    const EventDataMoveCam& initialCamState) {
    engine::Object* modal = GetModal(std::string(kFactoryModal));
    if (!modal || !forward_calls::IsFactoryModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kFactoryModal);
        return;
    }
    ShowModal(*modal, true);
    // The last use of buildingData, so the shared pointer is moved on rather than copied.
    forward_calls::InitializeFactoryModal(*modal, std::move(buildingData), initialCamState);
}

void ModalMonitor::OpenBuildingsStoreModal(std::int32_t selectedSection) {
    engine::Object* modal = GetModal(std::string(kBuildingsStoreModal));
    if (!modal || !forward_calls::IsBuildingsStoreModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kBuildingsStoreModal);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializeBuildingsStoreModal(*modal, selectedSection);
}

// The checks run from the seen flag to the scene to the template, and the flag is set after all
// three. A failed opening therefore leaves it unset, and the scene can be tried again later.
void ModalMonitor::OpenCaptionsModal(const std::string& sceneName) {
    if (ZRPlayerPrefs::GetBool(sceneName)) return;
    if (!forward_calls::HasCaptionScene(sceneName)) {
        spdlog::warn("* * * the captions have no scene {}: skipped", sceneName);
        return;
    }
    engine::Object* modal = GetModal(std::string(kCaptionsModal));
    if (!modal || !forward_calls::IsCaptionsModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kCaptionsModal);
        return;
    }
    // Written out at once: a player who leaves while it shows does not meet it again.
    ZRPlayerPrefs::SetBool(sceneName, true);
    ZRPlayerPrefs::Flush();
    ShowModal(*modal, true);
    spdlog::info("opening captionModal with sceneName {}", sceneName);
    forward_calls::InitializeCaptionsModal(*modal, sceneName);
}

void ModalMonitor::OpenCutSceneModal() {
    engine::Object* modal = GetModal(std::string(kCutsceneModal));
    if (!modal || !forward_calls::IsCutsceneModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kCutsceneModal);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializeCutsceneModal(*modal);
}

void ModalMonitor::OpenShopModal(ShopSection section) {
    engine::Object* modal = GetModal(std::string(kShopModal));
    if (!modal || !forward_calls::IsShopModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kShopModal);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializeShopModal(*modal, section);
}

void ModalMonitor::OpenPurchaseSuccessModal(std::int32_t packId, GameCurrency type) {
    engine::Object* modal = GetModal(std::string(kPurchaseSuccessModal));
    if (!modal || !forward_calls::IsPurchaseSuccessModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kPurchaseSuccessModal);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializePurchaseSuccessModal(*modal, packId, type);
}

// The layout is chosen by name before the lookup, so the two layouts are cached as separate
// instances. Both pass the same kind check and the same initialisation, and the error names the
// layout that was chosen.
void ModalMonitor::OpenChainInfoModal(const Nodes::TaskItemInfo& info, bool clickedOnProducer) {
    const std::string_view name = forward_calls::ShowsProducerPart(info) ? kChainInfoModal2 : kChainInfoModal;
    engine::Object* modal = GetModal(std::string(name));
    if (!modal || !forward_calls::IsChainInfoModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", name);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializeChainInfoModal(*modal, info, clickedOnProducer);
}

// The chest's identity, family and level go to the modal on each opening, because the cached
// instance may last have shown another chest.
void ModalMonitor::OpenChestInfoModal(const std::string& chestItemID, ItemFamily family, std::int32_t level) {
    engine::Object* modal = GetModal(std::string(kChestInfoModal));
    if (!modal || !forward_calls::IsChestInfoModal(*modal)) {
        spdlog::error("* * * the modal {} cannot be opened", kChestInfoModal);
        return;
    }
    ShowModal(*modal, true);
    forward_calls::InitializeChestInfoModal(*modal, chestItemID, family, level);
}
