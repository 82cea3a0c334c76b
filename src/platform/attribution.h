#pragma once
// The attribution service, told of the money each purchase brought in.
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct RevenueEvent {
    std::string eventToken;  // the event's token in the service, a setting
    double revenue = 0.0;
    std::string currencyCode;  // upper-case ISO 4217 code, e.g. "USD"
    std::string transactionId;
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackRevenue(const RevenueEvent& event) = 0;
};

}  // namespace platform
