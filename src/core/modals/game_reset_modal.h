#pragma once
// The confirmation of a game reset: its confirming answer raises "reset-game" with the level to go back to.
#include <cstdint>

#include "core/modals/confirmation_modal.h"

class GameResetModal : public ConfirmationModal {
public:
    std::int32_t resetLevel = 1;

    void Initialize(ConfirmationContext newContext, const std::string& title, const std::string& message,
                    const std::string& positiveButtonText, const std::string& negativeButtonText) override;
    void ResetLevel(std::int32_t level) { resetLevel = level; }
    void OnResponse(bool isPositive) override;
};
