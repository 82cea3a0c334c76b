#pragma once
// The analytics service of this computer: each event becomes one JSON line, {"event": name, parameter: value...},
// in analytics.jsonl in the data folder, which is kept to a bounded size. Nothing leaves the machine.
//
// Its availability answer can be set, and held back until the test releases it, so that the game's gate can be
// seen at work.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/analytics.h"
#include "platform/desktop/json_lines_file.h"

namespace platform {

class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit LocalAnalytics(const std::filesystem::path& dataFolder,
                            std::size_t maxBytes = JsonLinesFile::kDefaultMaxBytes);

    void CheckAvailability(std::function<void(AnalyticsStatus status, const std::string& detail)> done) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, std::span<const AnalyticsParameter> parameters) override;

    // The answer the next checks give (Available unless told otherwise), with the reason that goes with it.
    void SetAvailability(AnalyticsStatus status, std::string detail = {});
    // While held, a check waits for ReleaseCheck instead of answering at once.
    void HoldChecks(bool hold) { holdChecks_ = hold; }
    void ReleaseCheck();

    const std::filesystem::path& Path() const { return file_.Path(); }

private:
    JsonLinesFile file_;
    AnalyticsStatus status_ = AnalyticsStatus::Available;
    std::string detail_;
    bool holdChecks_ = false;
    std::function<void(AnalyticsStatus, const std::string&)> pending_;
};

}  // namespace platform
