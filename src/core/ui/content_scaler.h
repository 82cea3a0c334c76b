#pragma once
// Scales content with the screen's height: the screen height in pixels over 1140 design units, whatever its width.
#include "core/events/game_component.h"

class ContentScaler : public GameComponent {
public:
    static constexpr float kDesignWidth = 1140.0f;
    static constexpr float kDesignHeight = 640.0f;

protected:
    void Awake() override;
};
