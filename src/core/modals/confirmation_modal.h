#pragma once
// The two-button dialog. What its answer does depends on the context it was opened for: selling a producer and
// resetting the game are confirmed by the negative button (labelled "Yes", with "Cancel" on the positive one); an
// update is taken by the positive one.
#include <string>

#include "core/modals/base_modal.h"
#include "core/modals/confirmation_context.h"
#include "engine/ui/label.h"

class ConfirmationModal : public BaseModal {
public:
    static constexpr const char* kStorePage = "market://details?id=";

    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::Label> txtMessage;
    engine::Handle<engine::Label> txtPositive;
    engine::Handle<engine::Label> txtNegative;
    ConfirmationContext context = ConfirmationContext::None;

    virtual void Initialize(ConfirmationContext newContext, const std::string& title, const std::string& message,
                            const std::string& positiveButtonText, const std::string& negativeButtonText);
    // The buttons' answer: plays the tap clip, acts by the context and closes the modal.
    virtual void OnResponse(bool isPositive);
};
