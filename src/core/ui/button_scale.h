#pragma once
// A pressable element that shrinks to 90 % while it is held and calls its listeners when it is clicked and
// enabled; a disabled one still shrinks. Under a canvas group that is not interactable (a modal on its way out)
// a click calls nothing.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/events/game_component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/ui/pointer_event.h"

class ButtonScale : public GameComponent,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerClickHandler {
public:
    static constexpr float kPressedScale = 0.9f;
    static constexpr float kPressSeconds = 0.2f;

    std::vector<std::function<void()>> onClick;
    engine::Handle<engine::Transform> scalingObject;  // none: the component's own object
    bool enable = true;
    glm::vec3 initialScale{1.0f};
    glm::vec3 reducedScale{kPressedScale};

    void ToggleEnable(bool enabled) { enable = enabled; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void Awake() override;

private:
    engine::Transform& Scaled() { return scalingObject ? *scalingObject : transform(); }
};
