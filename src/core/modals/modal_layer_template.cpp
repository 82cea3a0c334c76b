/*
 * Makes a canvas with a full-size child and returns the tagged child, not the canvas, because
 * ModalMonitor finds the parent for its modals by that tag.
 */
#include "core/modals/modal_layer_template.h"

#include <string>

#include "core/modals/modal_monitor.h"
#include "core/theme/theme.h"
#include "engine/ui/canvas.h"

engine::Object& BuildModalLayer(engine::World& world) {
    engine::Object& root = world.CreateObject("ModalCanvas");
    engine::Canvas& canvas = root.Add<engine::Canvas>();
    canvas.sortingOrder = kModalSortingOrder;
    engine::Object& layer = theme::Fill(root, "ModalLayer");
    layer.SetTag(std::string(ModalMonitor::kModalLayerTag));
    return layer;
}
