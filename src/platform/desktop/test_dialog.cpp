/*
 * Builds an SDL message box from the button texts and waits for it, using each button's index as
 * its id so that the id SDL reports back is the index to return.
 */
#include "platform/desktop/test_dialog.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {
constexpr int kClosedWithoutAnswer = -1;
}

std::optional<std::size_t> AskInTestDialog(const std::string& title, const std::string& message,
                                           const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // Escape picks the last button, so callers list the answer for backing out last; a lone
        // button takes both keys.
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,    nullptr,     title.c_str(), message.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int pressed = kClosedWithoutAnswer;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        spdlog::warn("cannot show the dialog '{}': {}", title, SDL_GetError());
        return std::nullopt;
    }
    // Closing the box leaves a negative id, which must not reach the cast to an unsigned index.
    if (pressed < 0 || pressed >= static_cast<int>(buttons.size())) return std::nullopt;
    return static_cast<std::size_t>(pressed);
}

}  // namespace platform
