/*
 * Writes each event as one line of a bounded file, and passes an availability check through one
 * stored callback, which ReleaseCheck runs either at once or when a held check is let go.
 */
#include "platform/desktop/local_analytics.h"

#include <nlohmann/json.hpp>

namespace platform {

LocalAnalytics::LocalAnalytics(const std::filesystem::path& dataFolder, std::size_t maxBytes)
    : file_(dataFolder / kFileName, maxBytes) {}

void LocalAnalytics::CheckAvailability(std::function<void(AnalyticsStatus status, const std::string& detail)> done) {
    pending_ = std::move(done);
    if (!holdChecks_) ReleaseCheck();
}

void LocalAnalytics::ReleaseCheck() {
    if (!pending_) return;
    auto done = std::move(pending_);
    // Emptied before the call, so that a callback asking for another check while checks are held
    // keeps its new request.
    pending_ = nullptr;
    done(status_, detail_);
}

void LocalAnalytics::SetAvailability(AnalyticsStatus status, std::string detail) {
    status_ = status;
    detail_ = std::move(detail);
}

void LocalAnalytics::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void LocalAnalytics::LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) {
    nlohmann::json line = {{"event", name}};
    for (const AnalyticsParameter& p : parameters) {
        std::visit([&](const auto& value) { line[p.name] = value; }, p.value);
    }
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw.
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
