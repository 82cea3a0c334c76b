#pragma once
// Touches and readings shared by the tests of the kinds of board item: a double tap, two taps on a giver, and the
// text of the toast on the screen.
#include <string>
#include <vector>

#include "board/item_manager.h"
#include "core/events/events.h"
#include "core/modals/float_message_modal.h"
#include "core/modals/modal_monitor.h"
#include "support/board_run.h"

// Two clicks within the double-tap time.
inline void DoubleTap(BoardRun& run, Cell cell) {
    run.H().Tap(run.ScreenOf(cell));
    run.H().Tap(run.ScreenOf(cell));
}

// A first and a second tap, half a second apart.
inline void TapTwice(BoardRun& run, Cell cell) {
    run.H().Tap(run.ScreenOf(cell));
    run.H().Advance(0.5);
    run.H().Tap(run.ScreenOf(cell));
}

// The text of the toast now shown, or nothing.
inline std::string ShownToast(BoardRun& run) {
    if (!ModalMonitor::Instance()->IsModalOpenByName("FloatMessage")) return "";
    std::vector<FloatMessageModal*> toasts;
    for (const auto& root : run.World().Roots()) root->GetAllInChildren(toasts, true);
    for (const FloatMessageModal* toast : toasts)
        if (toast->object().ActiveInHierarchy() && toast->message) return toast->message->text;
    return "";
}
