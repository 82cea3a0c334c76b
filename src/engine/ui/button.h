#pragma once
// A control that answers a tap. Its listeners are kept with a watch on their owners, so a listener whose
// component has gone is skipped rather than called.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/life.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    bool interactable = true;

    // The owner is the component whose member the listener calls; it stops being called when the owner goes.
    void AddListener(const Component& owner, std::function<void()> listener);
    void RemoveAllListeners() { listeners_.clear(); }
    // What a click does, also for tests and the tutorial that press a button by code.
    void Click();
    bool IsInteractable() const;
    bool Pressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    struct Listener {
        LifeWatch owner;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
