#pragma once
// The game's command line: --data-dir DIR, --router HOST[:PORT], --window WxH, --device-id ID, --help, --version.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/settings.h"

namespace platform {

struct CommandLine {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> routerHost;
    std::optional<std::uint16_t> routerPort;
    std::optional<glm::ivec2> windowSize;
    std::optional<std::string> deviceId;

    // Puts what was given over the settings file's values. A router port given here is used for both ports.
    void ApplyTo(Settings& settings) const;
};

// Reads the options. Prints the help or the version to `out` and answers nothing when one was asked for (the
// program then ends with status 0). Throws StartupError with a one-line reason and the usage status on an unknown
// option, a missing value or a value of the wrong form.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string_view version,
                                            std::ostream& out);

}  // namespace platform
