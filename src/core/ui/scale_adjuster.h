#pragma once
// Shrinks a panel on screens narrower than the design shape (1140 × 640), keeping its proportions.
#include "core/events/game_component.h"

class ScaleAdjuster : public GameComponent {
public:
    static constexpr float kDesignWidth = 1140.0f;
    static constexpr float kDesignHeight = 640.0f;
    static constexpr float kDesignAspect = 1.78125f;  // 1140 ÷ 640
    static constexpr const char* kCanvasTag = "Canvas";

    static float GetDesignWidth() { return kDesignWidth; }
    static float GetDesignHeight() { return kDesignHeight; }
    static float GetDesignRatio() { return kDesignHeight / kDesignWidth; }
    bool IsTablet() const;  // the screen is less than 1.4 times as tall as it is wide

protected:
    void Awake() override;
};
