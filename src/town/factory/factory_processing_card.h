#pragma once
// The recipe card of the recipe modal: the factory's output item with its name and making time, and one row per
// ingredient with how many the board holds against how many the recipe needs (brown with a tick when enough, red
// with a mark when short). Its counts follow the board while it is shown. A tap opens its recipe info; so does a
// drag, which moves nothing, since recipes are made from the slots' make buttons.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "config/buildings_config.h"
#include "core/events/event_payloads.h"
#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_image.h"

class FactoryModal;

class FactoryProcessingCard : public GameComponent,
                              public engine::PointerClickHandler,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::BeginDragHandler,
                              public engine::DragHandler,
                              public engine::EndDragHandler {
public:
    static constexpr float kInfoSeconds = 0.3f;
    static constexpr float kDragGrow = 1.2f;
    static constexpr float kDragGrowSeconds = 0.2f;

    // Set on the template.
    engine::Handle<engine::UiImage> recipeImage;
    engine::Handle<engine::UiImage> recipeImageDraggable;
    engine::Handle<engine::UiImage> available;
    std::vector<engine::Handle<engine::UiImage>> ingredients;  // each icon's parent is its row
    std::vector<engine::Handle<engine::Label>> availableCountTxt;
    std::vector<engine::Handle<engine::Object>> greenTicks, redMarks;
    engine::Handle<engine::Label> recipeName;
    engine::Handle<engine::Label> timeToCook;
    engine::Handle<engine::Object> recipeInfo;
    engine::Handle<engine::Label> recipeInfoText;  // what the factory is, from its kind
    glm::vec4 brown{0.36f, 0.2f, 0.13f, 1.0f};
    glm::vec4 red{0.84f, 0.23f, 0.2f, 1.0f};

    std::int32_t itemsReqCount = 0;
    std::string outputID;
    engine::Handle<FactoryModal> factoryModal;
    const BuildingType* config = nullptr;
    bool dragActive = false;
    bool opening = false;
    bool disabled = false;

    void Initialize(FactoryModal& modal, const std::string& output, const BuildingType& type);
    void Refresh();
    void DisableAll();
    void OpenRecipeInfo();
    void CloseRecipeInfo(const EventDataStr& data);
    void CloseRecipeInfo();
    void OpenInfoModal(std::int32_t index);
    bool RecipeInfoOpen() const;

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 recipeInfoDefaultScale_{1.0f}, recipeImageDraggableScale_{1.0f}, parentScale_{1.0f};
};
