/*
 * Builds the recipe card's object tree under a parent and gives the card component handles to the
 * parts it drives. The card's own sliced image takes the touches, while the pictures laid over it
 * let them through. Ingredient icons and the info panel get press buttons of their own, whose
 * callbacks reach the card through a checked handle. Sprites and texts that depend on the recipe
 * start blank, and the info panel starts hidden.
 */
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/ui/ui_image.h"
#include "town/factory/factory_modal.h"
#include "town/factory/factory_processing_card.h"
#include "town/town_templates.h"

namespace {

constexpr glm::vec2 kPictureSize{96.0f, 96.0f};
constexpr glm::vec2 kPictureAt{-72.0f, 14.0f};
constexpr glm::vec2 kRowSize{124.0f, 54.0f};
// Row k sits at y = 50 - 58 * k, so the two rows lie at 50 and -8. With rows 54 high, the pitch of
// 58 leaves a gap of 4 between them.
constexpr float kRowX = 62.0f, kFirstRowY = 50.0f, kRowPitch = 58.0f;
constexpr int kRows = 2;
constexpr glm::vec2 kInfoSize{250.0f, 110.0f};

// The picture ignores raycasts, so a touch on it falls to whatever lies behind. The ingredient
// icons are built without this helper because they have to take presses themselves.
engine::UiImage& Picture(engine::Object& parent, std::string name, const char* sprite, const theme::Box& box) {
    engine::Object& at = theme::Place(parent, std::move(name), box);
    auto& image = at.Add<engine::UiImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

}  // namespace

FactoryProcessingCard& FactoryProcessingCardTemplate(engine::World&, engine::Object& parent, FactoryModal& modal) {
    engine::Object& cardAt = theme::Fill(parent, "RecipeCard");
    auto& back = cardAt.Add<engine::UiImage>();
    back.sprite = "ui/panel_inset";
    back.type = engine::ImageType::Sliced;  // takes the card's touches
    FactoryProcessingCard& card = cardAt.Add<FactoryProcessingCard>();
    card.factoryModal = modal;

    engine::UiImage& picture = Picture(cardAt, "Recipe", "", {kPictureSize, kPictureAt});
    engine::UiImage& draggable = Picture(cardAt, "RecipeDrag", "", {kPictureSize, kPictureAt});
    engine::UiImage& available =
        Picture(cardAt, "Available", "ui/icons/check", {{34, 34}, kPictureAt + glm::vec2(38, -36)});
    engine::Label& name = theme::Text(cardAt, "Name", theme::TextRole::Sentence, {{130, 30}, {kPictureAt.x, -62}}, "");
    name.SetColor(theme::palette::kOutline);

    for (int k = 0; k < kRows; ++k) {
        engine::Object& row = theme::Place(cardAt, "Ingredient", {kRowSize, {kRowX, kFirstRowY - kRowPitch * k}});
        engine::Object& iconAt = theme::Place(row, "Icon", {{50, 50}, {-36, 0}});
        auto& icon = iconAt.Add<engine::UiImage>();
        icon.preserveAspect = true;  // a tap shows the ingredient's chain
        engine::Label& count = theme::Text(row, "Count", theme::TextRole::Sentence, {{56, 30}, {18, 0}}, "0/1");
        engine::Object& tick = Picture(row, "Tick", "ui/icons/check", {{24, 24}, {54, 14}}).object();
        engine::Object& mark = Picture(row, "Missing", "ui/icons/question", {{24, 24}, {54, 14}}).object();
        ButtonScale& press = iconAt.Add<ButtonScale>();
        const engine::Handle<FactoryProcessingCard> self = card;
        // k is copied into the callback and is also the row's place in the card's four row lists,
        // so the rows have to be appended in loop order for OpenInfoModal to get the right one.
        press.onClick.push_back([self, k] {
            if (FactoryProcessingCard* c = self.Get()) c->OpenInfoModal(k);
        });
        card.ingredients.emplace_back(icon);
        card.availableCountTxt.emplace_back(count);
        card.greenTicks.emplace_back(tick);
        card.redMarks.emplace_back(mark);
    }

    engine::Object& time = theme::Place(cardAt, "Time", {{130, 32}, {kRowX, -62}});
    Picture(time, "Clock", "ui/icons/clock", {{28, 28}, {-50, 0}});
    engine::Label& timeText = theme::Text(time, "Text", theme::TextRole::Sentence, {{96, 30}, {14, 0}}, "");
    timeText.SetColor(theme::palette::kOutline);

    // The recipe info: what the building does, over the card, closed by a tap on it.
    engine::Object& info = theme::Place(cardAt, "RecipeInfo", {kInfoSize, {0, 10}});
    auto& infoBack = info.Add<engine::UiImage>();
    infoBack.sprite = "ui/tooltip";
    infoBack.type = engine::ImageType::Sliced;
    // The text is 36 narrower and 24 lower than the panel, 214 by 86, which keeps it off the
    // border.
    engine::Label& infoText = theme::Text(info, "Text", theme::TextRole::Sentence, {kInfoSize - glm::vec2(36, 24)}, "");
    ButtonScale& closeInfo = info.Add<ButtonScale>();
    const engine::Handle<FactoryProcessingCard> self = card;
    closeInfo.onClick.push_back([self] {
        if (FactoryProcessingCard* c = self.Get()) c->CloseRecipeInfo();
    });
    info.SetActive(false);

    card.recipeImage = picture;
    card.recipeImageDraggable = draggable;
    card.available = available;
    card.recipeName = name;
    card.timeToCook = timeText;
    card.recipeInfo = info;
    card.recipeInfoText = infoText;
    // These replace the default colours in the card's header with the theme's.
    card.brown = theme::palette::kOutline;
    card.red = theme::palette::kRedDark;
    return card;
}
