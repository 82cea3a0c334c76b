#pragma once
// Loading dots: the text steps from empty to "." to ".." to "..." and round again, every half second, while
// enabled.
#include "core/events/game_component.h"
#include "engine/core/routine.h"
#include "engine/ui/label.h"

class DotsLoading : public GameComponent {
public:
    static constexpr float kStepSeconds = 0.5f;

    engine::Handle<engine::Label> dots;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Step();
};
