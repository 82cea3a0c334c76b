/*
 * Builds the HUD's object tree and wires it: it places pictures and texts in design pixels, adds
 * the components and gives them handles to the parts they drive. BuildHud makes the root,
 * WalletCounter draws each wallet, FlyIn adds its flight, and the buttons' callbacks lead back
 * into the components. Only the three wallets go to HudRowFit, so the XP meter, the sound button
 * and the store button keep their size. A counter's flyIn must be set before iconBase is written
 * through it.
 */
#include "ui/hud/hud_template.h"

#include <functional>
#include <string>
#include <vector>

#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/button_scale.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "town/town_templates.h"
#include "ui/hud/coins_hud.h"
#include "ui/hud/energy_hud.h"
#include "ui/hud/gems_hud.h"
#include "ui/hud/hud_row_fit.h"
#include "ui/hud/volume_hud.h"
#include "ui/hud/xp_hud.h"

namespace {

constexpr glm::vec2 kCounterSize{150.0f, 44.0f};
constexpr float kCounterIcon = 60.0f;
constexpr float kPlusSize = 44.0f;
// Pills 150 wide leave 62 between them; the icon of one reaches 30 into that gap and the plus of
// its neighbour 6, so 26 stay free.
constexpr float kCountersApart = 212.0f;  // from the middle of one wallet counter to the next
constexpr float kGemsFromRight = 104.0f;
constexpr glm::vec2 kRefillSize{78.0f, 26.0f};
constexpr glm::vec2 kMeterSize{176.0f, 36.0f};
constexpr float kMeterInset = 6.0f;
constexpr float kStarSize = 72.0f;
// Also the most icons a flight can have, since HudFlyIn caps its count at the number of scatter
// points.
constexpr int kScatterPoints = 10;
constexpr float kScatterRadius = 64.0f;
constexpr float kStoreFromSide = 64.0f;  // the store button's middle from the lower right corner
constexpr float kScatterBelow = 150.0f;  // design pixels below the counter
constexpr glm::vec2 kTooltipSize{330.0f, 232.0f};
constexpr int kChestSlots = 3;
constexpr float kChestSize = 56.0f;
constexpr glm::vec2 kListItemSize{92.0f, 96.0f};
constexpr float kSoundSize = 52.0f;
constexpr float kSoundFromRight = 40.0f;
constexpr float kSoundFromTop = 104.0f;

// A sliced picture stretches to its box, a simple one keeps its shape. Raycasts are off so that
// decoration does not take the taps meant for a button; a picture that must be hit turns them on
// again.
engine::UiImage& Image(engine::Object& at, const char* sprite, bool sliced = false) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image.preserveAspect = !sliced;
    image.raycastTarget = false;
    return image;
}

engine::Label& Count(engine::Object& parent, const theme::Box& box) {
    engine::Label& label = theme::Text(parent, "Count", theme::TextRole::Number, box, "0");
    label.style.color = theme::palette::kOutline;
    label.style.outlineWidth = 0.0f;
    return label;
}

// Fixed points in a ring below a counter, over which its icons spread before flying home.
std::vector<engine::Handle<engine::Transform>> ScatterPoints(engine::Object& counter) {
    std::vector<engine::Handle<engine::Transform>> points;
    engine::Object& ring = theme::Place(counter, "Scatter", {{0, 0}, {0, -kScatterBelow}});
    for (int i = 0; i < kScatterPoints; ++i) {
        // Point 0 lies to the right at (64, 0) and the others follow counterclockwise, 36 degrees
        // apart. Point 2, the one a lone icon flies to, is near the top of the ring at about (20,
        // 61).
        const float turn = 6.2831853f * static_cast<float>(i) / kScatterPoints;
        engine::Object& p = theme::Place(ring, "Point " + std::to_string(i),
                                         {{0, 0}, {kScatterRadius * std::cos(turn), kScatterRadius * std::sin(turn)}});
        points.emplace_back(&p.transform());
    }
    return points;
}

// Gives a counter a flight that lands on target. iconBase stays unset, so a caller that wants the
// punch has to set it afterwards.
HudFlyIn& FlyIn(engine::Object& counter, const char* icon, engine::Transform& target) {
    HudFlyIn& flight = counter.Add<HudFlyIn>();
    flight.iconSprite = icon;
    flight.scatterPositions = ScatterPoints(counter);
    // Launch moves this container to each gain. The scatter ring hangs from the counter instead
    // and stays put, while the reveal burst sits inside the container and travels with it.
    engine::Object& container = theme::Place(counter, "Container", {{0, 0}});
    flight.container = &container.transform();
    flight.target = &target;
    // The first icon to set off throws a few small copies of itself where the gain happened.
    UiBurst& rise = theme::Place(container, "Reveal", {{0, 0}}).Add<UiBurst>();
    rise.sprites = {icon};
    rise.count = 6;
    rise.pieceSize = 18.0f;
    rise.reach = {20.0f, 44.0f};
    rise.fall = 14.0f;
    rise.seconds = 0.4f;
    rise.spread = 0.04f;
    rise.turns = 0.5f;
    // The hash gives counters with different pictures different seeds. The landing burst starts
    // from another base, so the two bursts of one counter do not share a seed.
    rise.seed = 0x7e5ea1ULL + static_cast<std::uint64_t>(std::hash<std::string>{}(icon));
    flight.reveal = &rise;
    // The first icon to land throws a few small copies of itself off the counter.
    engine::Object& sparksAt = theme::Place(target.object(), "Landing", {{0, 0}});
    UiBurst& sparks = sparksAt.Add<UiBurst>();
    sparks.sprites = {icon};
    sparks.count = 5;
    sparks.pieceSize = 16.0f;
    sparks.reach = {26.0f, 48.0f};
    sparks.fall = 10.0f;
    sparks.seconds = 0.45f;
    sparks.spread = 0.05f;
    sparks.turns = 0.5f;
    sparks.seed = 0x5ca77e7ULL + static_cast<std::uint64_t>(std::hash<std::string>{}(icon));
    flight.landing = &sparks;
    return flight;
}

// A bundle for wiring a freshly built counter: its references point into the object tree and keep
// nothing alive.
struct Counter {
    engine::Object& root;
    engine::Object& icon;
    engine::Label& count;
    theme::ThemedButton plus;
};

// A cream pill with the counter's icon over its left end, its count, and a green "+" at its right end.
Counter WalletCounter(engine::Object& parent, std::string name, const char* icon, float fromRight) {
    engine::Object& root =
        theme::Place(parent, std::move(name), {kCounterSize, {-fromRight, -hud::kTopMargin}, {1, 1}});
    Image(root, "ui/counter", true);
    engine::Object& base = theme::Place(root, "IconBase", {glm::vec2(kCounterIcon), {-kCounterSize.x * 0.5f, 0}});
    engine::Object& picture = theme::Place(base, "Icon", {glm::vec2(kCounterIcon)});
    Image(picture, icon);
    // The count is 62 wide and runs from -35 to 27 about the pill's middle. The icon ends at -45
    // and the plus begins at 37, so 10 pixels stay free on both sides.
    engine::Label& count = Count(root, {{kCounterSize.x - 2.0f * kPlusSize, kCounterSize.y - 10.0f}, {-4.0f, 0}});
    theme::ThemedButton plus = theme::Button(root, "Plus", theme::ButtonColor::Green,
                                             {glm::vec2(kPlusSize), {-kPlusSize * 0.5f + 6.0f, 0}, {1, 0.5f}});
    // The button shows a picture in place of words; the inset of 9 leaves it 26 of the 44 pixels.
    plus.label.text = "";
    Image(theme::Fill(plus.object, "Icon", 9.0f), "ui/icons/plus");
    // Hands out the base and not the picture: scaling the base in the punch takes the picture
    // along.
    return {root, base, count, plus};
}

void BuildXp(engine::World& world, engine::Object& parent) {
    // The star's middle lies 44 pixels from the left edge of the screen, so the star starts 8
    // pixels in, and the root spans 8 to 256.
    const float left = kStarSize * 0.5f + 8.0f;
    engine::Object& root =
        theme::Place(parent, "XpHUD",
                     {{kStarSize + kMeterSize.x, kStarSize}, {left + kMeterSize.x * 0.5f, -hud::kTopMargin}, {0, 1}});
    // The meter starts at -60 from the root's middle and the star ends at -52, so they overlap by
    // 8 pixels and no gap shows.
    engine::Object& meter = theme::Place(root, "Meter", {kMeterSize, {kStarSize * 0.5f - 8.0f, 0}});
    Image(meter, "ui/progress_frame", true);
    engine::Object& fillArea = theme::Fill(meter, "FillArea", kMeterInset);
    engine::UiImage& fill = Image(fillArea, "ui/progress_fill", false);
    // Image would keep the picture's aspect, but the bar has to cover the whole area of 164 by 24
    // before fillAmount cuts it.
    fill.preserveAspect = false;
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    engine::Object& marker = theme::Place(fillArea, "Marker", {{0, 0}});
    engine::Label& count = Count(meter, {{kMeterSize.x - 40.0f, kMeterSize.y - 8.0f}, {12.0f, 0}});
    // Count gives dark text without an outline, made for the cream pill; over the bar the text
    // turns light and gets its outline back.
    count.style.color = theme::palette::kCreamLight;
    count.style.outlineWidth = theme::type::kNumberOutline;
    engine::Object& star = theme::Place(root, "Star", {glm::vec2(kStarSize), {kStarSize * 0.5f, 0}, {0, 0.5f}});
    Image(star, "ui/icons/xp");
    engine::Label& number = theme::Text(star, "Level", theme::TextRole::Number, {{40, 32}, {0, -2}}, "1");
    number.style.size = theme::type::kNumberSize * 1.2f;

    // The tooltip hangs under the meter.
    engine::Object& tip = theme::Place(
        root, "Tooltip",
        {kTooltipSize, {kTooltipSize.x * 0.5f, -kStarSize * 0.5f - kTooltipSize.y * 0.5f - 6.0f}, {0, 0.5f}});
    // Raycasts go back on, so the panel itself takes the taps that fall on it.
    Image(tip, "ui/tooltip", true).raycastTarget = true;
    // The rows share 232 pixels, measured from the top: the heading takes 13 to 47, the chests 54
    // to 110 and the list 116 to 212. A taller row needs a taller tooltip.
    engine::Label& heading = theme::Text(tip, "Heading", theme::TextRole::Sentence,
                                         {{kTooltipSize.x - 36.0f, 34.0f}, {0, -30.0f}, {0.5f, 1}});
    heading.style.size = theme::type::kSentenceSize * 0.75f;
    heading.style.wrap = false;
    engine::Object& chests =
        theme::Place(tip, "Chests", {{kTooltipSize.x - 36.0f, kChestSize}, {0, -82.0f}, {0.5f, 1}});
    std::vector<engine::Handle<engine::UiImage>> slots;
    for (int i = 0; i < kChestSlots; ++i) {
        engine::Object& slot =
            theme::Place(chests, "Chest " + std::to_string(i),
                         {glm::vec2(kChestSize), {(static_cast<float>(i) - 1.0f) * (kChestSize + 14.0f), 0}});
        slots.emplace_back(&Image(slot, ""));
    }
    engine::Object& list = theme::Place(
        tip, "List", {{kTooltipSize.x - 36.0f, kListItemSize.y}, {0, 20.0f + kListItemSize.y * 0.5f}, {0.5f, 0}});
    // Three items of 92 with two gaps of 6 take 288 of the row's 294 pixels.
    auto& row = list.Add<engine::LayoutGroup>();
    row.axis = engine::LayoutGroup::Axis::Horizontal;
    row.spacing = 6.0f;
    row.childAlignment = {0.5f, 0.5f};

    XpHUD& xp = root.Add<XpHUD>();
    xp.text = &count;
    xp.level = &number;
    xp.fillImage = &fill;
    xp.fillImageRect = &marker.transform();
    xp.fillImageHalfWidth = (kMeterSize.x - 2.0f * kMeterInset) * 0.5f;
    xp.tooltip = &tip;
    xp.unlockedChests = slots;
    xp.levelInfoTxt = &heading;
    xp.scrollContent = &list.transform();
    // Captures nothing, so it can still be called after BuildXp has returned. The item gets a size
    // but no position, which is left to the list's LayoutGroup.
    xp.scrollItem = [](engine::Object& under) -> engine::Object& {
        engine::Object& item = theme::Place(under, "Item", {kListItemSize});
        Image(theme::Place(item, "Picture", {{kListItemSize.x - 8.0f, kListItemSize.y - 30.0f}, {0, 12.0f}}), "");
        engine::Label& name =
            theme::Text(item, "Name", theme::TextRole::Sentence, {{kListItemSize.x, 26.0f}, {0, 13.0f}, {0.5f, 0}});
        name.style.size = theme::type::kSentenceSize * 0.55f;
        name.style.wrap = false;
        return item;
    };
    HudFlyIn& flight = FlyIn(root, "ui/icons/xp", fillArea.transform());
    // 88 - 6 = 82 pixels right of the middle is the right end of the fill area, the same distance
    // as fillImageHalfWidth, so icons land there however full the bar is.
    flight.targetOffsetX = kMeterSize.x * 0.5f - kMeterInset;
    xp.flyIn = &flight;
    tip.SetActive(false);

    // A tap anywhere on the star or the meter opens or closes the tooltip.
    engine::Object& touch = theme::Place(root, "Touch", {{kStarSize + kMeterSize.x, kStarSize}});
    // Added directly and not through Image, which would switch off the raycasts this area needs.
    // Zero alpha keeps it out of sight.
    touch.Add<engine::UiImage>().color = glm::vec4(0.0f);
    auto& press = touch.Add<ButtonScale>();
    press.onClick.push_back([&xp] { xp.OnClickXp(); });
    (void)world;
}

}  // namespace

engine::Object& BuildHud(engine::World& world, engine::Object& parent) {
    engine::Object& root = theme::Fill(parent, "HUD");

    Counter gems = WalletCounter(root, "GemsHUD", "ui/icons/gem", kGemsFromRight);
    GemsHUD& gemsHud = gems.root.Add<GemsHUD>();
    gemsHud.text = &gems.count;
    gemsHud.plusIcon = &gems.plus.object;
    gemsHud.flyIn = &FlyIn(gems.root, "ui/icons/gem", gems.icon.transform());
    gemsHud.flyIn->iconBase = &gems.icon.transform();
    gems.plus.press.onClick.push_back([&gemsHud] { gemsHud.OpenShopModal(); });

    // 104 + 212 puts the coins 316 pixels from the right edge; the energy follows at 528.
    Counter coins = WalletCounter(root, "CoinsHUD", "ui/icons/coin", kGemsFromRight + kCountersApart);
    CoinsHUD& coinsHud = coins.root.Add<CoinsHUD>();
    coinsHud.text = &coins.count;
    coinsHud.plusIcon = &coins.plus.object;
    coinsHud.flyIn = &FlyIn(coins.root, "ui/icons/coin", coins.icon.transform());
    coinsHud.flyIn->iconBase = &coins.icon.transform();
    coins.plus.press.onClick.push_back([&coinsHud] { coinsHud.OpenShopModal(); });

    Counter energy = WalletCounter(root, "EnergyHUD", "ui/icons/energy", kGemsFromRight + 2.0f * kCountersApart);
    EnergyHUD& energyHud = energy.root.Add<EnergyHUD>();
    // plusIcon stays unset, so CounterHUD::Start does not hide this plus while the shop is locked.
    energyHud.text = &energy.count;
    energyHud.flyIn = &FlyIn(energy.root, "ui/icons/energy", energy.icon.transform());
    energyHud.flyIn->iconBase = &energy.icon.transform();
    // The plate's middle lies 22 + 13 - 2 = 33 below the pill's, so its top edge tucks 2 pixels
    // into the pill.
    engine::Object& refill =
        theme::Place(energy.root, "Refill", {kRefillSize, {0, -kCounterSize.y * 0.5f - kRefillSize.y * 0.5f + 2.0f}});
    theme::ToastBackdrop(refill);
    // EnergyHUD::Update shows and hides the label's parent, so the countdown has to sit directly
    // in this plate.
    engine::Label& countdown =
        theme::Text(refill, "Countdown", theme::TextRole::Number, {kRefillSize - glm::vec2(12, 4)});
    countdown.style.size = theme::type::kNumberSize * 0.8f;
    energyHud.refillTimer = &countdown;
    energy.plus.press.onClick.push_back([&energyHud] { energyHud.AddEnergy(); });

    theme::ThemedButton sound = theme::Button(root, "Sound", theme::ButtonColor::Gold,
                                              {glm::vec2(kSoundSize), {-kSoundFromRight, -kSoundFromTop}, {1, 1}});
    sound.label.text = "";
    VolumeHUD& volume = sound.object.Add<VolumeHUD>();
    volume.imgMuteButton = &Image(theme::Fill(sound.object, "Icon", 9.0f), "ui/icons/sound_on");
    volume.spriteSoundOn = "ui/icons/sound_on";
    volume.spriteSoundOff = "ui/icons/sound_off";
    sound.press.onClick.push_back([&volume] { volume.OnClick(); });

    // Belongs on the root, because it reads the width of its own object and the root spans the
    // screen.
    HudRowFit& row = root.Add<HudRowFit>();
    row.parts = {&energy.root.transform(), &coins.root.transform(), &gems.root.transform()};

    BuildXp(world, root);
    StoreHudTemplate(root, {-kStoreFromSide, kStoreFromSide}, {1, 0});
    return root;
}
