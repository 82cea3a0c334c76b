#pragma once
// The modal stack. Every dialog is opened through it by template name, made once from "Prefabs/Modals/" and reused;
// open modals sit under the scene's modal layer (the object tagged "ModalLayer") in the order they were opened,
// each under an ever-growing key, and the greatest key is the top modal. A modal stays open, and counts as top or
// blocking, until its hide has finished. On every scene change the stack forgets and destroys all of them.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/events/event_payloads.h"
#include "core/modals/base_modal.h"
#include "core/modals/confirmation_context.h"
#include "core/modals/info_context.h"
#include "core/services/singleton.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

class BuildingData;
// Named here and defined by the parts that stand later in the build.
enum class ShopSection : std::int32_t;
enum class GameCurrency : std::int32_t;
enum class ItemFamily : std::int32_t;
namespace Nodes {
class TaskItemInfo;
}

class ModalMonitor : public Singleton<ModalMonitor> {
public:
    static constexpr std::string_view kModalLayerTag = "ModalLayer";
    static constexpr float kToastSeconds = 2.0f;
    // The template names of the foundation's dialogs, under "Prefabs/Modals/".
    static constexpr std::string_view kFloatMessage = "FloatMessage";
    static constexpr std::string_view kConfirmationModal = "ConfirmationModal";
    static constexpr std::string_view kGameResetModal = "GameResetModal";
    static constexpr std::string_view kInfoModal = "InfoModal";
    // The interface's modals that the foundation opens.
    static constexpr std::string_view kLevelUpModal = "LevelUpModal";
    static constexpr std::string_view kBuyEnergyModal = "BuyEnergyModal";
    static constexpr std::string_view kShopModal = "ShopModal";
    static constexpr std::string_view kPurchaseSuccessModal = "PurchaseSuccessModal";
    // The chain information: the second layout shows a producer's product rows and the producer beside them.
    static constexpr std::string_view kChainInfoModal = "ChainInfoModal";
    static constexpr std::string_view kChainInfoModal2 = "ChainInfoModal2";
    static constexpr std::string_view kChestInfoModal = "ChestInfoModal";
    // The story's modals.
    static constexpr std::string_view kCaptionsModal = "CaptionsModal";
    static constexpr std::string_view kCutsceneModal = "CutsceneModal";
    // The town's recipe modal.
    static constexpr std::string_view kFactoryModal = "FactoryModal2";
    // The town's.
    static constexpr std::string_view kBuildingsStoreModal = "BuildingsStoreModal";

    // The cached instance of a template, made when there is none; null when the template is missing.
    engine::Object* GetModal(const std::string& name);
    // Registers the modal on top and shows it; raises "atleast-one-modal-open" and, when asked, "close-bulletin".
    // A modal opened again while open or hiding moves to the top under a new key.
    void ShowModal(engine::Object& modal, bool shouldCloseBulletin);

    // Starts the modal's hide; its key goes when the hide has finished. Unregistered modals are ignored.
    void CloseModal(std::int32_t key);
    void CloseModal(BaseModal& modal);
    // A modal whose hide has finished gives up its key. When none is left, "all-modals-closed" is raised.
    void CloseModalRemoveIndex(BaseModal& modal);
    void CloseModalByName(std::string_view name);
    void CloseTopModal();

    std::int32_t GetModalIndex(const BaseModal& modal) const;  // -1 when not registered
    std::int32_t GetTopModalIndex() const;                     // -1 when none is open
    bool IsTopModal(const BaseModal& modal) const;
    bool IsModalOpen() const { return !activeModals_.empty(); }
    // Counts modals still playing their hide.
    bool IsBlockingModalOpen() const;
    bool IsModalOpenByName(std::string_view name) const;
    bool IsTopModalStubborn() const;

    // False when the network is there (and, with `checkRouter`, the router link is joined); otherwise shows the
    // toast "Internet Connection required !" and answers true, and the caller gives up what needed the network.
    bool CanShowNetworkError(bool checkRouter);

    // Forgets the open modals and destroys every cached instance. The keys go on growing.
    void Reload();

    // The openers of the foundation's own dialogs. Each shows the cached instance and then initialises it.
    void OpenFloatMessage(const std::string& message, float waitTime);
    void OpenConfirmationModal(ConfirmationContext context, const std::string& title, const std::string& message,
                               const std::string& positiveButtonText, const std::string& negativeButtonText);
    void OpenGameResetModal(ConfirmationContext context, const std::string& title, const std::string& message,
                            const std::string& positiveButtonText, const std::string& negativeButtonText);
    void OpenInfoModal(InfoContext context, const std::string& title, const std::string& message,
                       const std::string& buttonText);

    // The level-up celebration of `level`, made ready before it shows.
    void OpenLevelUpModal(std::int32_t level);
    // The energy purchase, made ready once it shows.
    void OpenBuyEnergyModal();
    // The shop, scrolled to `section`, made ready once it shows.
    void OpenShopModal(ShopSection section);
    // The thanks for the gem pack on card `packId`.
    void OpenPurchaseSuccessModal(std::int32_t packId, GameCurrency type);
    // The chain of an item; a plain item or a producer opens the layout with the producer part.
    void OpenChainInfoModal(const Nodes::TaskItemInfo& info, bool clickedOnProducer);
    // What a chest of `family` at `level` may hold.
    void OpenChestInfoModal(const std::string& chestItemID, ItemFamily family, std::int32_t level);

    // The captions of a story scene, each scene once: a scene whose preference flag is set shows nothing, and
    // opening one sets the flag (written by the next flush of the preferences). A scene that the captions
    // configuration lacks is logged and skipped, its flag left unset.
    void OpenCaptionsModal(const std::string& sceneName);
    // The opening story, from its first slide.
    void OpenCutSceneModal();

    // The recipe modal of a factory; closing it in some tutorial steps moves the camera back to `initialCamState`.
    void OpenFactoryModal(std::shared_ptr<BuildingData> buildingData, const EventDataMoveCam& initialCamState);
    // The building store on a section (4 factories, 1 houses, 2 communities), 0 for the one it showed last.
    void OpenBuildingsStoreModal(std::int32_t selectedSection);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The cached instance's component of type T, shown; null (and an error) when the template is missing.
    template <class T>
    T* Open(const std::string& name, bool shouldCloseBulletin);
    const std::pair<const std::int32_t, engine::Handle<BaseModal>>* Top() const;
    void ForgetAll();

    std::int32_t modalZOrder_ = 0;
    std::map<std::int32_t, engine::Handle<BaseModal>> activeModals_;
    std::map<std::string, engine::Handle<engine::Object>, std::less<>> cachedModals_;
    engine::Connection sceneChanged_;
};
