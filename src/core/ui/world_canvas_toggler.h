#pragma once
// Hides a world canvas while its object's renderer is out of every camera's view, and shows it again when it
// comes back.
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"

class WorldCanvasToggler : public GameComponent {
public:
    engine::Handle<engine::Canvas> canvas;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
