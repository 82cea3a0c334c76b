#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "ui/info_bar/info_bar_templates.h"
#include "ui/info_bar/info_tab.h"
#include "ui/ui_parts.h"

namespace {

constexpr glm::vec2 kTabSize{132.0f, 196.0f};
constexpr float kFromRight = 16.0f;
constexpr float kPictureSize = 92.0f;
constexpr glm::vec2 kActionSize{112.0f, 52.0f};
constexpr float kLockSize = 44.0f;
constexpr float kInfoSize = 30.0f;
// Above the middle of the right edge, so that the reward queue below it and the sound button above stay clear.
constexpr float kAboveMiddle = 84.0f;

// The actions stand under the picture, one at a time.
const ItemActionLayout kActions{{kActionSize, {0, 40}, {0.5f, 0}}, {{{28, 28}, {-30, 3}}, {{64, 34}, {14, 3}}, 0.66f}};

}  // namespace

InfoTab& BuildInfoTab(engine::World& world, engine::Object& parent) {
    engine::Object& holder =
        theme::Place(parent, "InfoTab", {kTabSize, {-kFromRight - kTabSize.x * 0.5f, kAboveMiddle}, {1, 0.5f}});
    engine::Object& tab = theme::Fill(holder, "Tab");
    engine::CanvasGroup& group = tab.Add<engine::CanvasGroup>();
    engine::UiImage& back = tab.Add<engine::UiImage>();
    back.sprite = engine::SpriteRef("ui/panel_inset");
    back.type = engine::ImageType::Sliced;
    // Only its buttons take taps: the panel stands over cells of the board (the right corner, or those left of an
    // item it steps aside for), and a tap there picks the cell's item.
    back.raycastTarget = false;

    engine::Object& pictureAt =
        theme::Place(tab, "Picture", {glm::vec2(kPictureSize), {0, -14 - kPictureSize * 0.5f}, {0.5f, 1}});
    engine::UiImage& picture = ui_parts::Picture(pictureAt, "ui/icons/question");
    ButtonScale& infoPress = InfoButton(tab, {glm::vec2(theme::kMinTouch), {-24, -24}, {1, 1}}, kInfoSize);
    engine::Object& locked = theme::Place(tab, "Locked", {glm::vec2(kLockSize), {0, 40}, {0.5f, 0}});
    ui_parts::Picture(locked, "ui/icons/lock");

    InfoTab& view = holder.Add<InfoTab>();
    BuildItemActions(view, tab, kActions, "Take", infoPress);
    view.infoTabCanvasGroup = &group;
    view.tab = &tab;
    view.itemImage = &picture;
    view.lockedInfo = &locked;
    (void)world;
    return view;
}
