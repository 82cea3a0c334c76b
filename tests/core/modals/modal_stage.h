/*
 * Gives a test a loaded board scene in which modals can be opened by name, together with a record
 * of what the modal stack sends over the event bus. Begin does the set-up in a fixed order:
 * templates and scenes are registered, the board is loaded, one frame is run, and the listeners
 * are attached last, so start-up leaves nothing in heard. The constructor and Restart both go
 * through it. The stage only borrows the CoreRun, which must outlive it.
 */
#pragma once
// A board scene with a modal layer and the back key, and modal templates of every kind the foundation has, for
// the modal stack's tests. The templates are registered again at every start of the run.
#include <string>
#include <vector>

#include "core/core_run.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/confirmation_modal.h"
#include "core/modals/float_message_modal.h"
#include "core/modals/game_reset_modal.h"
#include "core/modals/modal_monitor.h"
#include "core/templates/object_templates.h"
#include "core/ui/back_btn_handler.h"

class ModalStage {
public:
    static constexpr const char* kBoard = "MergeBoardScene";
    static constexpr const char* kOther = "LoadingScene";

    explicit ModalStage(CoreRun& run) : run_(run) { Begin(); }
    // Events from before the restart stay in heard, ahead of the new ones, since nothing here
    // clears it.
    void Restart() {
        run_.Restart();
        Begin();
    }

    ModalMonitor& Modals() { return *ModalMonitor::Instance(); }
    // The name has to be that of a registered template, as the result of GetModal is used without
    // a check.
    BaseModal& Open(const std::string& name) {
        engine::Object* modal = Modals().GetModal(name);
        Modals().ShowModal(*modal, true);
        return *modal->Get<BaseModal>();
    }
    void Back() {
        run_.world().input().BackKey();
        run_.Frames(1);
    }
    // Assumes 60 frames a second and rounds to the nearest frame: 0.6 s gives 36.5, cut to 36
    // frames.
    void Seconds(double seconds) { run_.Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::vector<std::string> heard;  // the bus events of the modal stack, in order

private:
    template <class T>
    static void Modal(const std::string& name, ModalType type, bool stubborn, bool dimmed) {
        // The builder is kept and run after this call has returned, so it captures the name and
        // the flags by value.
        ObjectTemplates::Register("Prefabs/Modals/" + name, [=](engine::World& world) -> engine::Object& {
            engine::Object& root = world.CreateObject(name);
            engine::Object& panel = world.CreateObject("Panel", &root);
            T& modal = root.Add<T>();
            modal.modalType = type;
            modal.stubborn = stubborn;
            modal.container = &panel.transform();
            if (dimmed) modal.darkBackground = &world.CreateObject("Dim", &root).Add<engine::Graphic>();
            modal.canvasGroup = &root.Add<engine::CanvasGroup>();
            // Holds for ConfirmationModal itself and for types derived from it. For another T the
            // branch is not compiled, so that type needs no txtMessage.
            if constexpr (std::is_base_of_v<ConfirmationModal, T>)
                modal.txtMessage = &world.CreateObject("Message", &panel).Add<engine::Label>();
            if constexpr (std::is_same_v<T, FloatMessageModal>) modal.message = &panel.Add<engine::Label>();
            return root;
        });
    }

    void Begin() {
        Modal<BaseModal>("A", ModalType::Blocking, false, true);
        Modal<BaseModal>("B", ModalType::Blocking, false, false);
        Modal<BaseModal>("Light", ModalType::NonBlocking, false, true);
        Modal<BaseModal>("Stubborn", ModalType::Blocking, true, true);
        Modal<FloatMessageModal>("FloatMessage", ModalType::NonBlocking, false, false);
        Modal<ConfirmationModal>("ConfirmationModal", ModalType::Blocking, false, true);
        Modal<GameResetModal>("GameResetModal", ModalType::Blocking, false, true);
        // Both scenes get the same layer and back key, so a test can change scenes and still open
        // modals.
        for (const char* scene : {kBoard, kOther})
            run_.world().RegisterScene(scene, [](engine::World& world) {
                world.CreateObject("ModalLayer").SetTag(std::string(ModalMonitor::kModalLayerTag));
                world.CreateObject("BackKey").Add<BackBtnHandler>();
            });
        run_.world().LoadSceneNow(kBoard);
        run_.Frames(1);  // the first frame has no length: from here on frames move the clocks
        EventMonitor& bus = *EventMonitor::Instance();
        // Connections from before a restart are dropped first, so the new listeners do not add to
        // old ones.
        listening_.clear();
        listening_.push_back(bus.Listen(events::AtleastOneModalOpen, [this] { heard.push_back("open"); }));
        listening_.push_back(bus.Listen(events::CloseBulletin, [this] { heard.push_back("close-bulletin"); }));
        listening_.push_back(bus.Listen(events::AllModalsClosed, [this] { heard.push_back("all-closed"); }));
    }

    CoreRun& run_;
    // The listeners capture this, so the stage has to stay where it was built.
    std::vector<engine::Connection> listening_;
};
