/*
 * A pointer click and a call from code both go through Click, so the button's own flag, its active
 * state and the canvas groups on and above it are checked in one place before any listener runs.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"

namespace engine {

void Button::AddListener(const Component& owner, std::function<void()> listener) {
    listeners_.push_back({LifeWatch(owner), std::move(listener)});
}

bool Button::IsInteractable() const {
    return interactable && ActiveAndEnabled() && GroupsInteractable(object());
}

void Button::Click() {
    if (!IsInteractable()) return;
    auto list = listeners_;  // a listener may change the list, or end this button
    for (auto& l : list)
        if (l.owner.Alive()) l.call();
}

void Button::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
}
void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}
void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace engine
