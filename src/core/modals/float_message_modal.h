#pragma once
// The toast: a short text that rises into view and goes after a wait, the game's answer to a refused action. It
// neither dims the screen nor hears the back key. A toast opened while another shows reuses it and starts over.
#include <string>

#include <glm/vec3.hpp>

#include "core/modals/base_modal.h"
#include "engine/tween/sequence.h"
#include "engine/ui/label.h"

class FloatMessageModal : public BaseModal {
public:
    static constexpr float kRiseToY = 175.0f;
    static constexpr float kRiseSeconds = 1.0f;
    static constexpr float kGrowSeconds = 0.15f;
    static constexpr glm::vec3 kStartScale{0.5f, 0.55f, 1.0f};

    engine::Handle<engine::Label> message;
    engine::Sequence move;
    engine::Sequence scaling;
    glm::vec3 startPos{0.0f};

    // Shows the text, rises over a second and, `waitTime` seconds later, closes.
    void Initialize(const std::string& text, float waitTime);

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
};
