/*
 * Turns each revenue report into one JSON line and appends it to the file that LocalAnalytics also
 * names, with the caller's own parameters nested apart so that they cannot clash with the report's
 * fields.
 */
#include "platform/desktop/local_attribution.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/local_analytics.h"

namespace platform {

LocalAttribution::LocalAttribution(const std::filesystem::path& dataFolder, std::size_t maxBytes)
    : file_(dataFolder / LocalAnalytics::kFileName, maxBytes) {}

void LocalAttribution::TrackRevenue(const RevenueEvent& event) {
    // Starts as an object, so that a report without parameters writes {} and not null.
    nlohmann::json callbacks = nlohmann::json::object();
    for (const auto& [name, value] : event.callbackParameters) callbacks[name] = value;
    const nlohmann::json line = {{"event", kEventName},
                                 {"token", event.eventToken},
                                 {"revenue", event.revenue},
                                 {"currency", event.currencyCode},
                                 {"transaction_id", event.transactionId},
                                 {"callback_parameters", callbacks}};
    file_.Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform
