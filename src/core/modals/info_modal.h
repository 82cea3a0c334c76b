#pragma once
// The one-button dialog. Its action button answers; its close button closes it.
#include <string>
#include <vector>

#include "core/modals/base_modal.h"
#include "core/modals/info_context.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

class InfoModal : public BaseModal {
public:
    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::Label> txtMessage;
    engine::Handle<engine::Label> txtActionBtn;
    engine::Handle<engine::Object> closeButton;
    InfoContext context = InfoContext::None;

    void Initialize(InfoContext newContext, const std::string& title, const std::string& message,
                    const std::string& buttonText);
    // Plays the tap clip; it does not close the modal.
    void OnResponse();
};
