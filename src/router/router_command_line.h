#pragma once
// The router program's command line: --port, --alt-port, --bind, --configs DIR, --forced-update, --maintenance,
// --update-available, --help.
#include <optional>
#include <ostream>

#include "router/router_options.h"

namespace router {

// Reads the options over the defaults; the configuration folder defaults to "Configs" in the built assets. Prints
// the help to `out` and answers nothing when it was asked for (the program then ends with status 0). Throws
// platform::StartupError with a one-line reason and the usage status on an unknown option, a missing value or a
// value of the wrong form.
std::optional<RouterOptions> ParseRouterCommandLine(int argc, const char* const* argv, std::ostream& out);

}  // namespace router
