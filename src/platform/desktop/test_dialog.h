#pragma once
// The plain system dialog through which the stand-ins of the phone's paid services (the store, the ads) ask the
// person at the computer what the real service would have done.
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Shows the dialog and waits for a button. The index of the button pressed, or none when no dialog can be shown
// here (no display) or it was closed without an answer.
std::optional<std::size_t> AskInTestDialog(const std::string& title, const std::string& message,
                                           const std::vector<std::string>& buttons);

}  // namespace platform
