/*
 * Builds the object tree of the level-up modal and then hands its parts to the LevelUpModal
 * component on the root. The rays, panel, stars and confetti stand on a stage that carries the
 * ScaleAdjuster, while the chests, buildings and button belong to the panel. The building row
 * starts empty and is filled through the scrollItem function when a level is set up. Sizes and
 * offsets are design pixels.
 */
#include "core/modals/dialog_frame_template.h"
#include "core/theme/palette.h"
#include "core/ui/scale_adjuster.h"
#include "engine/ui/layout.h"
#include "ui/level_up/level_up_modal.h"
#include "ui/ui_parts.h"
#include "ui/ui_templates.h"

namespace {
constexpr glm::vec2 kPanelSize{580.0f, 380.0f};
constexpr float kPanelDown = 40.0f;  // design pixels below the screen's middle, leaving room for the star
constexpr float kRaysSize = 620.0f;
constexpr float kStarBig = 116.0f;
constexpr float kStarLittle = 58.0f;
constexpr glm::vec2 kButtonSize{240.0f, 80.0f};
constexpr float kChestSlot = 78.0f;
constexpr int kChestSlots = 3;
constexpr glm::vec2 kBuildingPicture{120.0f, 104.0f};

}  // namespace

engine::Object& LevelUpModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "LevelUpModal");
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    engine::UiImage& dim = theme::Dimmer(root);

    engine::Object& stage = theme::Place(root, "Stage", {{kPanelSize.x, 600.0f}, {0, 0}});
    stage.Add<ScaleAdjuster>();
    engine::Object& rays = theme::Place(stage, "Rays", {glm::vec2(kRaysSize), {0, 40}});
    engine::UiImage& raysImage = ui_parts::Picture(rays, "ui/rays");

    // LevelUpModal hides Child(0) of this panel on a level without buildings, so the heading has
    // to be placed before the ribbon, the buildings and the chests. Another child put first would
    // vanish in its stead.
    engine::Object& panel = theme::Place(stage, "Panel", {kPanelSize, {0, -kPanelDown}});
    // The panel's first child heads the buildings part.
    engine::Label& heading = theme::Text(panel, "BuildingsHeading", theme::TextRole::Sentence,
                                         {{500, 36}, {0, -70}, {0.5f, 1}}, "New buildings to build:");
    theme::Panel(panel);
    const theme::Ribbon ribbon = theme::TitleRibbon(panel, 420.0f);
    ribbon.title.text = "Level Up!";
    // Four pictures fit the width: 4 x 120 plus three gaps of 12 make 516 of 520. The row hangs
    // from the panel's top edge, while the chests and the button are anchored to the bottom and
    // follow that edge when the panel's height changes.
    engine::Object& buildings = theme::Place(panel, "Buildings", {{520, kBuildingPicture.y}, {0, -150}, {0.5f, 1}});
    auto& row = buildings.Add<engine::LayoutGroup>();
    row.axis = engine::LayoutGroup::Axis::Horizontal;
    row.spacing = 12.0f;
    row.childAlignment = {0.5f, 0.5f};
    engine::Object& chests = theme::Place(panel, "Chests", {{520, kChestSlot}, {0, 120}, {0.5f, 0}});
    std::vector<engine::Handle<engine::UiImage>> slots;
    // Slots start at -102, 0 and 102, the same pitch as LevelUpModal::kChestPitch, which
    // Initialize uses when it centres the row again. Subtracting 1 centres exactly three slots, so
    // another kChestSlots needs another offset here.
    for (int i = 0; i < kChestSlots; ++i) {
        engine::Object& slot =
            theme::Place(chests, "Chest " + std::to_string(i),
                         {glm::vec2(kChestSlot), {(static_cast<float>(i) - 1.0f) * (kChestSlot + 24.0f), 0}});
        slots.emplace_back(&ui_parts::Picture(slot, ""));
    }

    // The height works out at 190 - 40 + 84 = 234 above the stage's middle, which is 84 above the
    // panel's top edge. The little stars sit 22 lower, at 212.
    engine::Object& star =
        theme::Place(stage, "Star", {glm::vec2(kStarBig), {0, kPanelSize.y * 0.5f - kPanelDown + 84.0f}});
    ui_parts::Picture(star, "ui/icons/xp");
    engine::Label& number = theme::Text(star, "Level", theme::TextRole::Title, {{70, 54}, {0, -4}}, "1");
    engine::Object& left =
        theme::Place(stage, "StarLeft", {glm::vec2(kStarLittle), {-96, kPanelSize.y * 0.5f - kPanelDown + 62.0f}});
    ui_parts::Picture(left, "ui/icons/xp");
    engine::Object& right =
        theme::Place(stage, "StarRight", {glm::vec2(kStarLittle), {96, kPanelSize.y * 0.5f - kPanelDown + 62.0f}});
    ui_parts::Picture(right, "ui/icons/xp");

    theme::ThemedButton awesome =
        theme::Button(panel, "Awesome", theme::ButtonColor::Green, {kButtonSize, {0, 6}, {0.5f, 0}});
    awesome.label.text = "Awesome!";

    LevelUpModal& modal = root.Add<LevelUpModal>();
    modal.modalType = ModalType::Blocking;
    modal.stubborn = true;
    // The panel plays three roles: container here, and baseImage and baseContainer below. The
    // pop-up scale and the change of height therefore act on one and the same object, and on all
    // that it holds.
    modal.container = &panel.transform();
    modal.darkBackground = &dim;
    modal.canvasGroup = &group;
    modal.rewards = slots;
    modal.scrollContent = &buildings.transform();
    // Captures nothing, so it can be called long after this function has returned. The picture is
    // left for Initialize to choose.
    modal.scrollItem = [](engine::Object& under) -> engine::Object& {
        engine::Object& picture = theme::Place(under, "Building", {kBuildingPicture});
        ui_parts::Picture(picture, "");
        return picture;
    };
    modal.levelText = &number;
    modal.starBig = &star.transform();
    modal.starLittleLeft = &left.transform();
    modal.starLittleRight = &right.transform();
    modal.levelUpRibbon = &ribbon.image.transform();
    modal.rays = &rays.transform();
    modal.raysImage = &raysImage;
    modal.awesomeButton = &awesome.object.transform();
    modal.baseImage = &panel.transform();
    modal.buildingContainer = &buildings;
    modal.chestContainer = &chests.transform();
    modal.baseContainer = &panel.transform();
    // Confetti bursts from behind the star as the modal appears.
    engine::Object& confettiAt =
        theme::Place(stage, "Confetti", {{0, 0}, {0, kPanelSize.y * 0.5f - kPanelDown + 84.0f}});
    UiBurst& confetti = confettiAt.Add<UiBurst>();
    confetti.sprites = {"ui/confetti"};
    // The last tint is given as bytes over 255: 0x9f is about 0.62 and 0xe0 about 0.88, a light
    // pink.
    confetti.tints = {theme::palette::kRedLight, theme::palette::kGoldLight, theme::palette::kBlueLight,
                      theme::palette::kLeafLight, glm::vec4(1.0f, 0x9f / 255.0f, 0xe0 / 255.0f, 1.0f)};
    confetti.count = 36;
    confetti.pieceSize = 22.0f;
    confetti.reach = {140.0f, 360.0f};
    confetti.fall = 160.0f;
    confetti.seconds = 1.4f;
    confetti.spread = 0.35f;
    confetti.turns = 2.0f;
    confetti.seed = 0xc0ffe7ULL;
    modal.confetti = &confetti;
    // The button keeps a handle and not the reference, so a press after the modal has gone finds
    // nothing and does nothing.
    const engine::Handle<LevelUpModal> confirming = &modal;
    awesome.press.onClick.push_back([confirming] {
        if (LevelUpModal* m = confirming.Get()) m->OnClickAwesome();
    });
    (void)heading;
    return root;
}
