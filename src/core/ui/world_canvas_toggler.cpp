/*
 * Switches the canvas's object on and off from the renderer's visibility callbacks, if a canvas is
 * set.
 */
#include "core/ui/world_canvas_toggler.h"

#include "engine/core/object.h"

void WorldCanvasToggler::OnBecameVisible() {
    if (canvas) canvas->object().SetActive(true);
}

void WorldCanvasToggler::OnBecameInvisible() {
    if (canvas) canvas->object().SetActive(false);
}
