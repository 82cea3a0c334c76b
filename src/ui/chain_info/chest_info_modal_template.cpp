/*
 * Builds the chest modal on the shared dialog frame: the chest picture, opening time and item
 * count at the top, and a masked, vertically scrolling grid of item frames at the bottom. The
 * frames are a fixed set made once here; ChestInfoModal later shows as many as it needs through
 * the handles stored in it.
 */
#include <string>

#include "core/modals/dialog_frame_template.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/scroll_rect.h"
#include "ui/chain_info/chain_info_templates.h"
#include "ui/chain_info/chest_info_modal.h"
#include "ui/ui_parts.h"

namespace {
constexpr glm::vec2 kPanelSize{640.0f, 440.0f};
constexpr glm::vec2 kChestSize{120.0f, 120.0f};
constexpr float kFrameSize = 72.0f;
constexpr float kFramePitch = 84.0f;
constexpr int kFramesPerRow = 6;
constexpr int kFrames = 18;
// The window is 6 * 84 + 12 = 516 wide, enough for a full row of frames, and 184 high, which shows
// a little over two rows.
constexpr glm::vec2 kViewSize{kFramesPerRow * kFramePitch + 12.0f, 184.0f};

}  // namespace

engine::Object& ChestInfoModalTemplate(engine::World& world) {
    DialogFrame frame = BuildDialogFrame(world, "ChestInfoModal");
    frame.panel.transform().SetSizeDelta(kPanelSize);
    frame.message.object().SetActive(false);
    ChestInfoModal& modal = frame.root.Add<ChestInfoModal>();
    HandFrame(modal, frame);
    modal.chestName = &frame.title;

    // The centre is 60 + 60 = 120 below the panel's top, so the picture's upper edge is 60 below
    // it.
    engine::Object& chest =
        theme::Place(frame.panel, "Chest", {kChestSize, {-200, -60 - kChestSize.y * 0.5f}, {0.5f, 1}});
    engine::UiImage& chestPicture = ui_parts::Picture(chest, "");
    engine::Object& clock = theme::Place(frame.panel, "Clock", {{36, 36}, {-90, -96}, {0.5f, 1}});
    ui_parts::Picture(clock, "ui/icons/clock");
    engine::Label& timer =
        theme::Text(frame.panel, "OpenTimer", theme::TextRole::Sentence, {{240, 36}, {50, -96}, {0.5f, 1}});
    timer.style.horizontal = engine::HorizontalAlign::Left;
    engine::Label& count =
        theme::Text(frame.panel, "ItemsCount", theme::TextRole::Sentence, {{240, 36}, {50, -140}, {0.5f, 1}});
    count.style.horizontal = engine::HorizontalAlign::Left;
    count.style.size = theme::type::kSentenceSize * 0.8f;

    engine::Object& view = theme::Place(frame.panel, "Contents", {kViewSize, {0, 24 + kViewSize.y * 0.5f}, {0.5f, 0}});
    view.Add<engine::RectMask2D>();
    // The clear image gives the window itself a surface for drags, as the plates inside are kept
    // out of raycasts.
    view.Add<engine::UiImage>().color = glm::vec4(0.0f);
    // Division rounded up: 18 frames give (18 + 5) / 6 = 3 rows, and 19 would give 4.
    const int rows = (kFrames + kFramesPerRow - 1) / kFramesPerRow;
    engine::Object& content = world.CreateObject("Content", &view);
    engine::Transform& ct = content.transform();
    ct.MakeRect();
    // Anchored along the window's top edge with its pivot there too, the content takes the
    // window's width (a size delta of 0) and extends downwards from the top.
    ct.SetAnchors({0, 1}, {1, 1});
    ct.SetPivot({0.5f, 1.0f});
    // Three rows need 3 * 84 + 8 = 260, which is 76 more than the window's height and so the
    // distance there is to scroll.
    ct.SetSizeDelta({0, rows * kFramePitch + 8.0f});
    ct.SetAnchoredPosition({0, 0});
    const float left = -(kFramesPerRow - 1) * kFramePitch * 0.5f;
    for (int i = 0; i < kFrames; ++i) {
        const int row = i / kFramesPerRow;
        const int column = i % kFramesPerRow;
        engine::Object& cell =
            theme::Place(content, "Frame " + std::to_string(i + 1),
                         {glm::vec2(kFrameSize),
                          {left + column * kFramePitch, -kFramePitch * 0.5f - row * kFramePitch - 4.0f},
                          {0.5f, 1}});
        engine::UiImage& back = cell.Add<engine::UiImage>();
        back.sprite = engine::SpriteRef("ui/panel_inset");
        back.type = engine::ImageType::Sliced;
        back.borderScale = 0.6f;
        back.raycastTarget = false;
        // The picture must stay a direct child of its cell, because ChestInfoModal hides an unused
        // place by switching off the picture's parent. The order of this list is the order in
        // which contents fill the grid.
        modal.items.emplace_back(&ui_parts::Picture(theme::Fill(cell, "Picture", 6.0f), ""));
    }
    auto& scroll = view.Add<engine::ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.horizontal = false;
    scroll.vertical = true;

    modal.itemsCount = &count;
    modal.openTimer = &timer;
    modal.scrollRect = &scroll;
    modal.chestImage = &chestPicture;
    const engine::Handle<ChestInfoModal> handle = &modal;
    theme::CloseButton(frame.panel, {-12, -12}, {1, 1}).onClick.push_back([handle] {
        if (ChestInfoModal* m = handle.Get()) m->CloseModal(true);
    });
    return frame.root;
}
