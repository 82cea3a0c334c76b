#include "core/ui/fps_display.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/seams/forward_calls.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace {

constexpr int kMaxDecimals = 10;
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void FPSDisplay::Start() {
    StartRoutine(Measure(), "FPS");
    if (fpsText) fpsText->object().SetActive(false);
}

void FPSDisplay::Update() {
    const engine::Time& time = world().time();
    if (time.deltaTime <= 0.0) return;  // a frame of no length says nothing of the rate
    accum += static_cast<float>(time.timeScale / time.deltaTime);
    ++frames;
}

engine::Routine FPSDisplay::Measure() {
    while (true) {
        // Before any frame has been counted this is 0 / 0, not a number: neither good nor bad nor a drop.
        const float fps = accum / static_cast<float>(frames);
        sFPS = fmt::format("{:.{}f}", fps, std::clamp(nbDecimal, 0, kMaxDecimals));
        if (fpsText) {
            fpsText->SetText("FPS: " + sFPS);
            fpsText->SetColor(fps >= kGood ? kGreen : fps < kBad ? kRed : kYellow);
        }
        if (fps < kDrop) forward_calls::LogBasicEvent("fps_drop");
        accum = 0.0f;
        frames = 0;
        co_await engine::Seconds(frequency);
    }
}
