#include <array>

#include "core/atlas/atlas_while_shown.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/scale_adjuster.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/story/captions_modal.h"
#include "ui/story/story_templates.h"

namespace {

constexpr glm::vec2 kPortraitSize{260.0f, 292.0f};  // the portraits' own size, in design pixels
constexpr float kGlowSize = 380.0f;
constexpr glm::vec4 kGlowColor = theme::Hex(0xffe873, 0.75f);
// The places' feet on the bottom edge, from the screen's middle: the first on the left, the others on the right.
constexpr std::array<float, 3> kPlaceX{-400.0f, 400.0f, 190.0f};
// The bubble stands between the first two places, its top this high above the bottom edge.
constexpr glm::vec2 kBubbleSize{540.0f, 210.0f};
constexpr float kBubbleTop = 340.0f;
constexpr float kBubbleTail = 62.0f;  // the bottom of the bubble's picture that its tail takes
constexpr glm::vec2 kHeaderSize{240.0f, 64.0f};
constexpr float kHeaderAside = 120.0f;  // the name ribbon's middle from the bubble's middle
constexpr float kHeaderUp = 4.0f;
constexpr float kTextInset = 34.0f;
constexpr float kTextTop = 48.0f;  // below the bubble's top: room for the name ribbon
constexpr float kLettersPerSecond = 40.0f;

}  // namespace

engine::Object& CaptionsModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "CaptionsModal");
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    root.Add<AtlasWhileShown>().tag = "portraits";
    engine::UiImage& dim = theme::Dimmer(root);

    CaptionsModal& modal = root.Add<CaptionsModal>();
    modal.modalType = ModalType::Blocking;
    modal.stubborn = false;
    modal.darkBackground = &dim;
    modal.canvasGroup = &group;

    // The cast and the bubble shrink together about the bottom edge's middle on screens narrower than the design.
    engine::Object& stage = theme::Fill(root, "Stage");
    stage.transform().SetPivot({0.5f, 0.0f});
    stage.Add<ScaleAdjuster>();
    // Later places stand behind earlier ones.
    engine::Object& cast = theme::Fill(stage, "Cast");
    modal.characters.resize(kPlaceX.size());
    modal.charGlow.resize(kPlaceX.size());
    for (std::size_t k = kPlaceX.size(); k-- > 0;) {
        const theme::Box at{kPortraitSize, {kPlaceX[k], kPortraitSize.y * 0.5f}, {0.5f, 0.0f}};
        engine::Object& frame = theme::Place(cast, "Place " + std::to_string(k), at);
        engine::Object& glow = theme::Place(frame, "Glow", {glm::vec2(kGlowSize), {0.0f, 30.0f}});
        engine::UiImage& glowImage = glow.Add<engine::UiImage>();
        glowImage.sprite = engine::SpriteRef("fx/glow");
        glowImage.color = kGlowColor;
        glowImage.raycastTarget = false;
        engine::UiImage& portrait = theme::Fill(frame, "Character").Add<engine::UiImage>();
        portrait.preserveAspect = true;
        portrait.raycastTarget = false;
        modal.characters[k] = &portrait;
        modal.charGlow[k] = &glow;
    }

    engine::Object& bubble = theme::Place(stage, "Caption", {kBubbleSize, {0.0f, 0.0f}, {0.5f, 0.0f}});
    bubble.transform().SetPivot({0.0f, 1.0f});
    bubble.transform().SetAnchoredPosition({-kBubbleSize.x * 0.5f, kBubbleTop});
    engine::CanvasGroup& bubbleGroup = bubble.Add<engine::CanvasGroup>();
    bubbleGroup.blocksRaycasts = false;
    engine::UiImage& bubbleImage = bubble.Add<engine::UiImage>();
    bubbleImage.type = engine::ImageType::Sliced;
    bubbleImage.raycastTarget = false;
    modal.captionBGLeft = engine::SpriteRef("ui/caption_bubble_left");
    modal.captionBGRight = engine::SpriteRef("ui/caption_bubble_right");
    bubbleImage.sprite = modal.captionBGLeft;
    const glm::vec2 textSize{kBubbleSize.x - 2.0f * kTextInset, kBubbleSize.y - kBubbleTail - kTextTop - 14.0f};
    engine::Label& line = theme::Text(bubble, "Dialog", theme::TextRole::Sentence,
                                      {textSize, {0.0f, -kTextTop - textSize.y * 0.5f}, {0.5f, 1.0f}});
    engine::Object& header = theme::Place(bubble, "Header", {kHeaderSize, {-kHeaderAside, kHeaderUp}, {0.5f, 1.0f}});
    engine::UiImage& ribbon = header.Add<engine::UiImage>();
    ribbon.sprite = engine::SpriteRef(theme::sprites::kRibbon);
    ribbon.type = engine::ImageType::Sliced;
    ribbon.raycastTarget = false;
    engine::Label& name = theme::Text(header, "Name", theme::TextRole::Title, {{kHeaderSize.x - 70.0f, 40.0f}, {0, 2}});
    theme::Localise(name, "");

    modal.captionGroup = &bubbleGroup;
    modal.captionBg = &bubbleImage;
    modal.dialog = &line;
    modal.charNameTxt = &name;
    modal.header = &header.transform();
    modal.headerLeft = {-kHeaderAside, kHeaderUp};
    modal.headerRight = {kHeaderAside, kHeaderUp};
    modal.captionSpeed = kLettersPerSecond;
    modal.container = &bubble.transform();

    // The whole screen moves the dialogue on.
    engine::Object& next = theme::Fill(root, "Next");
    engine::UiImage& catcher = next.Add<engine::UiImage>();
    catcher.color = glm::vec4(0.0f);
    catcher.raycastTarget = true;
    const engine::Handle<CaptionsModal> reading = &modal;
    next.Add<engine::Button>().AddListener(modal, [reading] {
        if (CaptionsModal* m = reading.Get()) m->OnClickNext(true);
    });
    return root;
}
