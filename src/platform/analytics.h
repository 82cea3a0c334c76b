#pragma once
// The analytics service: named events with or without typed parameters.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

enum class AnalyticsStatus {
    Available,    // events can be sent
    Unavailable,  // the service answered that it cannot be used on this device
    CheckFailed,  // the check itself could not be made
};

class Analytics {
public:
    virtual ~Analytics() = default;

    // Asks whether the service can be used; the answer comes later through `done`, on the main thread, with a
    // text that says why when it is not Available.
    virtual void CheckAvailability(std::function<void(AnalyticsStatus status, const std::string& detail)> done) = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace platform
