#pragma once
// The templates of the item info bar along the bottom of the board screen and of the info tab beside the board,
// and the parts both build alike.
#include <glm/vec2.hpp>

#include "core/theme/theme.h"
#include "core/ui/button_scale.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/ui_parts.h"

class InfoBar;
class InfoTab;
class ItemInfoView;

// The bar under `parent`, a rectangle that spans the screen, at the middle of its bottom edge.
InfoBar& BuildInfoBar(engine::World& world, engine::Object& parent);
// The tab under `parent`, at the middle of its right edge.
InfoTab& BuildInfoTab(engine::World& world, engine::Object& parent);

// Where a view's sell, undo and collect buttons stand (all in one place: at most one shows) and their faces.
struct ItemActionLayout {
    theme::Box button;
    ui_parts::IconTextFace face;
};
// Makes the sell, undo and collect buttons of `view` under `parent`, hands them to the view, and binds them and
// the view's info button to its actions. `collectText` is the collect button's word.
void BuildItemActions(ItemInfoView& view, engine::Object& parent, const ItemActionLayout& layout,
                      const char* collectText, ButtonScale& info);
// The round info button: an icon of `iconSize` on a touch area of `box`.
ButtonScale& InfoButton(engine::Object& parent, const theme::Box& box, float iconSize);
