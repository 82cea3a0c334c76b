#pragma once
// Why the game cannot start: bad options or settings, an unusable data folder, a second game on it, no display.
// The program prints the message as one line and ends with the exit status.
#include <stdexcept>
#include <string>

namespace platform {

class StartupError : public std::runtime_error {
public:
    static constexpr int kUsageStatus = 2;    // the command line was wrong
    static constexpr int kFailureStatus = 1;  // anything else

    explicit StartupError(const std::string& message, int exitStatus = kFailureStatus)
        : std::runtime_error(message), exitStatus_(exitStatus) {}

    int ExitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};

}  // namespace platform
