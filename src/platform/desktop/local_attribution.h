#pragma once
// The attribution service of this computer: each revenue report becomes one JSON line with the event name
// "attribution_revenue" in the same bounded analytics.jsonl as the analytics events. Nothing leaves the machine.
#include <filesystem>

#include "platform/attribution.h"
#include "platform/desktop/json_lines_file.h"

namespace platform {

class LocalAttribution : public Attribution {
public:
    static constexpr const char* kEventName = "attribution_revenue";

    explicit LocalAttribution(const std::filesystem::path& dataFolder,
                              std::size_t maxBytes = JsonLinesFile::kDefaultMaxBytes);

    void TrackRevenue(const RevenueEvent& event) override;

private:
    JsonLinesFile file_;
};

}  // namespace platform
