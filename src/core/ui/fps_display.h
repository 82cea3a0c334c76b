#pragma once
// Measures the frame rate over short spans and reports drops to the analytics. Its text is hidden: the measure
// goes on unseen.
#include <cstdint>
#include <string>

#include "core/events/game_component.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"

class FPSDisplay : public GameComponent {
public:
    static constexpr float kGood = 30.0f;  // green from here on
    static constexpr float kBad = 10.0f;   // red below
    static constexpr float kDrop = 20.0f;  // below: an "fps_drop" event

    float frequency = 0.5f;  // seconds between measures
    std::int32_t nbDecimal = 1;
    float accum = 0.0f;
    std::int32_t frames = 0;
    std::string sFPS;
    engine::Handle<engine::Label> fpsText;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Measure();
};
