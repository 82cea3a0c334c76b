#pragma once
// The object templates of the orders screens, each a plain function beside its component, and the builder the
// board scene calls to put the drawer and its truck button on its interface.
#include "engine/core/object.h"
#include "engine/core/world.h"

class TaskDrawerButton;
class TaskListDrawer;

// One order card, 320 × 180 design pixels, under the drawer's list.
engine::Object& TaskDrawerOptionTemplate(engine::Object& parent);

// The drawer: a cream panel along the left edge, tucked away to the left of the screen, with its title, a close
// tab, and the scrolling list the cards go in.
TaskListDrawer& TaskListDrawerTemplate(engine::Object& canvas);

// The truck button in the lower left corner, with its badge; it opens and closes `drawer`.
TaskDrawerButton& TaskDrawerButtonTemplate(engine::Object& canvas, TaskListDrawer& drawer);

// The drawer and its button on the scene's interface (the drawer behind the button).
struct OrdersDrawer {
    TaskListDrawer& drawer;
    TaskDrawerButton& button;
};
OrdersDrawer BuildOrdersDrawer(engine::World& world, engine::Object& canvas);
