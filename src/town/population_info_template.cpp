#include "core/theme/theme.h"
#include "engine/ui/ui_image.h"
#include "town/population_info.h"
#include "town/town_templates.h"

namespace {

constexpr glm::vec2 kBarSize{300.0f, 56.0f};
constexpr glm::vec2 kBarPosition{330.0f, -100.0f};  // from the panel's top left: below the XP meter
constexpr glm::vec2 kTrackSize{268.0f, 26.0f};
constexpr glm::vec2 kIconSize{52.0f, 52.0f};
constexpr glm::vec2 kGlowSize{125.0f, 50.0f};
constexpr float kFigureJoin = 0.0f;  // x on the track where the population's number meets "/" and the capacity
constexpr float kNumberWidth = 100.0f;
constexpr float kCapacityWidth = 100.0f;

}  // namespace

engine::Object& PopulationInfoTemplate(engine::World& world, engine::Object& panel) {
    engine::Object& holder = theme::Place(panel, "Population", {kBarSize, kBarPosition, {0.0f, 1.0f}});
    holder.SetTag("NoTouch");

    // The dark backdrop behind the bar when it lights up: it covers the screen and lets no touch through.
    engine::Object& maskObject = world.CreateObject("Mask", &holder);
    maskObject.transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    maskObject.transform().SetSizeDelta({4000.0f, 4000.0f});
    auto& mask = maskObject.Add<engine::UiImage>();
    mask.color = {0.0f, 0.0f, 0.0f, 0.0f};
    maskObject.SetActive(false);

    engine::Object& bar = theme::Fill(holder, "Bar");
    engine::Object& glow = theme::Place(bar, "Glow", {kGlowSize, {kGlowSize.x * 0.5f - 8.0f, 0.0f}, {0.0f, 0.5f}});
    glow.Add<engine::UiImage>().sprite = "ui/badge_green";
    glow.SetActive(false);

    engine::Object& track = theme::Place(bar, "Track", {kTrackSize, {20.0f, 0.0f}});
    auto& frame = track.Add<engine::UiImage>();
    frame.sprite = "ui/progress_frame";
    frame.type = engine::ImageType::Sliced;
    engine::Object& fillObject = theme::Fill(track, "Fill", 3.0f);
    auto& fill = fillObject.Add<engine::UiImage>();
    fill.sprite = "ui/progress_fill_green";
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 1.0f;
    engine::Object& shine = theme::Place(track, "Shine", {{12.0f, 22.0f}, {0.0f, 2.0f}, {1.0f, 0.5f}});
    shine.Add<engine::UiImage>().sprite = "fx/glow";

    engine::Object& icon = theme::Place(bar, "Icon", {kIconSize, {kIconSize.x * 0.5f, 0.0f}, {0.0f, 0.5f}});
    icon.Add<engine::UiImage>().sprite = "ui/icons/people";

    // The population and "/" with the capacity read as one figure: the first ends where the second begins.
    engine::Label& count = theme::Text(track, "Population", theme::TextRole::Number,
                                       {{kNumberWidth, 26}, {kFigureJoin - kNumberWidth * 0.5f, 0}});
    count.style.horizontal = engine::HorizontalAlign::Right;
    engine::Label& cap = theme::Text(track, "Capacity", theme::TextRole::Number,
                                     {{kCapacityWidth, 26}, {kFigureJoin + kCapacityWidth * 0.5f, 0}});
    cap.style.horizontal = engine::HorizontalAlign::Left;

    auto& info = holder.Add<PopulationInfo>();
    info.popinfo = count;
    info.popCapInfo = cap;
    info.filler = fill;
    info.fillImageRect = shine;
    info.glowMaskRect = glow;
    info.popBarRect = bar;
    info.tutorialMask = mask;
    return bar;
}
