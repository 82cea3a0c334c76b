#pragma once
// The one-button dialog. Its action button answers; its close button closes it.
#include <string>
#include <vector>

#include "core/modals/base_modal.h"
#include "core/modals/info_context.h"
#include "engine/core/object.h"
#include "engine/render/sprite_ref.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

class InfoModal : public BaseModal {
public:
    engine::Handle<engine::Label> txtTitle;
    engine::Handle<engine::Label> txtMessage;
    engine::Handle<engine::Label> txtActionBtn;
    engine::Handle<engine::Object> closeButton;
    engine::Handle<engine::UiImage> imgActionBtn;
    std::vector<engine::SpriteRef> actionBtnSprites;  // the first is the action button's look on opening
    InfoContext context = InfoContext::None;

    // Sets the texts, gives the action button its first look and shows the close button.
    void Initialize(InfoContext newContext, const std::string& title, const std::string& message,
                    const std::string& buttonText);
    // Plays the tap clip; it does not close the modal.
    void OnResponse();
};
