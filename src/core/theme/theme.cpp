/*
 * Assembles interface parts from objects, sliced images and labels. Root, Place and Fill set up
 * the rectangles, and the larger builders stack images and text on top of them. Label looks come
 * from the role through FamilyFor and StyleFor, while proportions of the art are kept here as
 * constants. The builders return references to components owned by the objects they create or are
 * given, so callers can adjust them afterwards.
 */
#include "core/theme/theme.h"

#include <string_view>

#include "core/locale/locale.h"
#include "core/theme/palette.h"
#include "engine/core/world.h"
#include "engine/ui/text_system.h"

namespace theme {

namespace {

// Where the art puts the face of a button and the band of a ribbon, as parts of the sprite's size: text sits on
// the face, above the lip, and on the band, above the tails.
constexpr float kButtonFaceLift = 3.0f / 56.0f;
constexpr float kButtonFaceHeight = 0.72f;
constexpr float kButtonSideMargin = 18.0f;
// Half the band's own lift: a line holds more room under its letters than over them, and would look set high.
constexpr float kRibbonBandLift = 3.5f / 80.0f;
constexpr float kRibbonBandHeight = 50.0f / 80.0f;
constexpr float kRibbonEnds = 64.0f;  // the folded ends and some air, each side
constexpr float kRibbonHeight = 88.0f;
constexpr float kRibbonOverhang = 6.0f;  // how far the band's middle rises above the panel's top edge
constexpr glm::vec2 kBadgeSize{40.0f, 38.0f};

// Family and style are set separately, so a caller can change the family afterwards and keep the
// role's size and colours.
engine::Label& AddLabel(engine::Object& at, TextRole role, std::string text) {
    engine::Label& label = at.Add<engine::Label>();
    label.family = FamilyFor(role);
    label.style = StyleFor(role);
    label.text = std::move(text);
    return label;
}

engine::UiImage& AddSliced(engine::Object& at, const char* sprite) {
    engine::UiImage& image = at.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprite);
    image.type = engine::ImageType::Sliced;
    return image;
}

}  // namespace

engine::Object& Root(engine::World& world, std::string name) {
    engine::Object& o = world.CreateObject(std::move(name));
    engine::Transform& t = o.transform();
    // Anchors on opposite corners make the rectangle stretch with its parent, and a zero size
    // delta then means exactly the parent's size.
    t.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta({0.0f, 0.0f});
    t.SetAnchoredPosition({0.0f, 0.0f});
    return o;
}

engine::Object& Place(engine::Object& parent, std::string name, const Box& box) {
    engine::Object& o = parent.world().CreateObject(std::move(name), &parent);
    engine::Transform& t = o.transform();
    // Both anchors sit on one point, so the size delta is the absolute size and does not follow
    // the parent. The central pivot makes box.position the offset of the part's centre.
    t.SetAnchors(box.anchor, box.anchor);
    t.SetPivot({0.5f, 0.5f});
    t.SetSizeDelta(box.size);
    t.SetAnchoredPosition(box.position);
    return o;
}

engine::Object& Fill(engine::Object& parent, std::string name, float inset) {
    engine::Object& o = parent.world().CreateObject(std::move(name), &parent);
    engine::Transform& t = o.transform();
    t.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    t.SetPivot({0.5f, 0.5f});
    // With stretched anchors the delta is added to the parent's size, so an inset of 4 gives -8 on
    // each axis, which is 4 off every side.
    t.SetSizeDelta(glm::vec2(-2.0f * inset));
    t.SetAnchoredPosition({0.0f, 0.0f});
    return o;
}

engine::Label& Text(engine::Object& parent, std::string name, TextRole role, const Box& box, std::string text) {
    return AddLabel(Place(parent, std::move(name), box), role, std::move(text));
}

engine::Label& LocalisedText(engine::Object& parent, std::string name, TextRole role, const Box& box,
                             const std::string& tag) {
    engine::Label& label = Text(parent, std::move(name), role, box);
    Localise(label, tag);
    return label;
}

void Localise(engine::Label& label, const std::string& tag) {
    label.text = tag;
    Locale& locale = label.object().Add<Locale>();
    locale.localeTag = tag;
    // The family must be set before this call, since it picks the font here. The string_view makes
    // this a comparison of characters instead of pointers.
    locale.secondaryFont = label.family == std::string_view(engine::TextSystem::kSentence);
}

engine::UiImage& Panel(engine::Object& at) {
    return AddSliced(at, sprites::kPanel);
}

engine::UiImage& Dimmer(engine::Object& parent) {
    // Drawn without a sprite, as a plain colour over the parent's whole rectangle.
    engine::UiImage& dim = Fill(parent, "Dim").Add<engine::UiImage>();
    dim.color = palette::kDim;
    dim.raycastTarget = true;
    return dim;
}

Ribbon TitleRibbon(engine::Object& panel, float width) {
    // Anchored to the middle of the panel's top edge with its centre 6 above it, the 88 high
    // ribbon reaches 50 over the edge and 38 below.
    engine::Object& band = Place(panel, "Ribbon", {{width, kRibbonHeight}, {0.0f, kRibbonOverhang}, {0.5f, 1.0f}});
    engine::UiImage& image = AddSliced(band, sprites::kRibbon);
    image.raycastTarget = false;
    // A ribbon 400 wide leaves a title box of 272 by 55, lifted 3.85 from the ribbon's centre.
    const Box text{{width - 2.0f * kRibbonEnds, kRibbonHeight * kRibbonBandHeight},
                   {0.0f, kRibbonHeight * kRibbonBandLift}};
    return {image, Text(band, "Title", TextRole::Title, text)};
}

const char* ButtonSprite(ButtonColor color) {
    switch (color) {
        case ButtonColor::Gold: return sprites::kButtonGold;
        case ButtonColor::Grey: return sprites::kButtonGrey;
        // Green leaves the switch for the shared return, which also gives any value outside the
        // enum a sprite.
        case ButtonColor::Green: break;
    }
    return sprites::kButtonGreen;
}

ThemedButton Button(engine::Object& parent, std::string name, ButtonColor color, const Box& box) {
    Box touch = box;
    // Each axis grows to the touch minimum on its own: 100 by 30 becomes 100 by 44. The image is
    // on the same object, so the drawn button grows too.
    touch.size = glm::max(box.size, glm::vec2(kMinTouch));
    engine::Object& o = Place(parent, std::move(name), touch);
    engine::UiImage& image = AddSliced(o, ButtonSprite(color));
    // The label is measured from the enlarged size. A 232 by 80 button gets a face of 196 by 57.6,
    // raised by about 4.3.
    const Box face{{touch.size.x - 2.0f * kButtonSideMargin, touch.size.y * kButtonFaceHeight},
                   {0.0f, touch.size.y * kButtonFaceLift}};
    engine::Label& label = Text(o, "Label", TextRole::Button, face);
    ButtonScale& press = o.Add<ButtonScale>();
    return {o, image, label, press};
}

ButtonScale& CloseButton(engine::Object& parent, glm::vec2 position, glm::vec2 anchor) {
    engine::Object& o = Place(parent, "Close", {glm::vec2(kCloseSize), position, anchor});
    engine::UiImage& image = o.Add<engine::UiImage>();
    image.sprite = engine::SpriteRef(sprites::kClose);
    image.preserveAspect = true;
    return o.Add<ButtonScale>();
}

Badge CountBadge(engine::Object& parent, glm::vec2 position, glm::vec2 anchor) {
    engine::Object& o = Place(parent, "Badge", {kBadgeSize, position, anchor});
    engine::UiImage& image = AddSliced(o, sprites::kBadge);
    image.raycastTarget = false;
    // The inset leaves 32 by 30 of the 40 by 38 badge for the digits.
    engine::Label& count = AddLabel(Fill(o, "Count", 4.0f), TextRole::Number, "0");
    return {image, count};
}

engine::UiImage& ToastBackdrop(engine::Object& at) {
    engine::UiImage& image = AddSliced(at, sprites::kToast);
    image.raycastTarget = false;
    return image;
}

engine::UiImage& NoticeBackdrop(engine::Object& at) {
    engine::UiImage& image = AddSliced(at, sprites::kNotice);
    image.raycastTarget = false;
    return image;
}

}  // namespace theme
