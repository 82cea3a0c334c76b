#include "core/modals/float_message_modal.h"

#include "engine/core/object.h"

namespace {
constexpr glm::vec3 kStartPosition{0.0f, 100.0f, 0.0f};
}

void FloatMessageModal::Awake() {
    BaseModal::Awake();
    startPos = kStartPosition;
}

void FloatMessageModal::Show() {
    object().SetActive(true);
}

void FloatMessageModal::Hide() {
    HideDone();
}

void FloatMessageModal::Initialize(const std::string& text, float waitTime) {
    if (message) message->SetText(text);
    if (container) {
        container->SetLocalPosition(startPos);
        container->SetLocalScale(kStartScale);
    }
    StopRoutine("Move");
    StartRoutine(
        [](FloatMessageModal& toast, float wait) -> engine::Routine {
            co_await engine::Seconds(kRiseSeconds + wait);
            toast.CloseModal(false);
        }(*this, waitTime),
        "Move");
}
