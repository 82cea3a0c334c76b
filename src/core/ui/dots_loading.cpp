/*
 * Ties an endless text routine to the component's enabling and disabling.
 */
#include "core/ui/dots_loading.h"

namespace {
constexpr const char* kSteps[] = {"", ".", "..", "..."};
}

void DotsLoading::OnEnable() {
    // Stops a routine still running under this name, so that two never write to the label in turn.
    StopRoutine("Dots");
    StartRoutine(Step(), "Dots");
}

void DotsLoading::OnDisable() {
    StopRoutine("Dots");
}

engine::Routine DotsLoading::Step() {
    for (std::size_t step = 0;; step = (step + 1) % std::size(kSteps)) {
        if (dots) dots->SetText(kSteps[step]);
        co_await engine::Seconds(kStepSeconds);
    }
}
