#pragma once
// Touches on the parts of board items and of the board scene's interface: where a part is on the screen, and the
// toast that answered the last touch.
#include <string>

#include <glm/vec2.hpp>

#include "core/modals/float_message_modal.h"
#include "core/modals/modal_monitor.h"
#include "engine/ui/canvas.h"
#include "support/board_run.h"
#include "support/screen_shots.h"

namespace board_touches {

// The middle of a part's rectangle on the screen, for a part of a world canvas (an item's popup) or of the
// screen's interface.
inline glm::vec2 CentreOf(BoardRun& run, const engine::Object& part) {
    const engine::RectArea r = part.transform().Rect();
    const glm::vec3 middle = part.transform().TransformPoint({r.min + r.size * 0.5f, 0.0f});
    for (const engine::Object* o = &part; o; o = o->Parent()) {
        if (const auto* canvas = o->Get<engine::Canvas>(); canvas && canvas->mode == engine::CanvasMode::World)
            return run.Screen(middle);
    }
    return glm::vec2(middle);
}

inline void TapPart(BaseMergeItem& item, BoardRun& run, const char* path) {
    engine::Object* part = item.object().Find(path);
    ASSERT_NE(part, nullptr) << path;
    run.H().Tap(CentreOf(run, *part));
}

// The toast on the screen, or nothing.
inline std::string Toast(BoardRun& run) {
    if (!ModalMonitor::Instance()->IsModalOpenByName(ModalMonitor::kFloatMessage)) return "";
    engine::Object* top = run.World().FindByName(std::string(ModalMonitor::kFloatMessage) + "(Clone)");
    if (!top) top = run.World().FindByName(std::string(ModalMonitor::kFloatMessage));
    const auto* toast = top ? top->Get<FloatMessageModal>() : nullptr;
    return toast && toast->message ? toast->message->text : "";
}

// A picture of the board for a person to look at, when VM_SHOTS names a folder; nothing otherwise, since loading
// the pictures is slow under the sanitizers.
inline void LookAt(BoardRun& run, const std::string& name) {
    const char* shots = std::getenv("VM_SHOTS");
    if (!shots || !*shots) return;
    run.LoadPictures();
    testing_support::WriteShot(run.H(), "board-shots", name);
}

}  // namespace board_touches
