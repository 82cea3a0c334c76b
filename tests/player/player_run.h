#pragma once
// A run of the game's foundation with a player: the analytics stand-in on the run's data folder (answering when
// the test says), the game clock started, and a player state on small known configurations.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/core_run.h"
#include "core/events/event_monitor.h"
#include "core/time/zr_time.h"
#include "platform/desktop/local_analytics.h"
#include "platform/files.h"
#include "player/user_monitor.h"

class PlayerRun : public CoreRun {
public:
    static constexpr std::int32_t kMaxEnergy = 150;
    static constexpr std::int32_t kRefill = 90;

    PlayerRun() { Begin(); }

    void Restart() {
        CoreRun::Restart();
        Begin();
    }

    // Levels 1..n ending at the given maxXp values; level 2 grants a coin, level 4 a coin, level 6 a chest, and
    // levels 2 and 3 make areas 2 and 3 ready to open.
    static std::shared_ptr<XPLevelConfig> Levels(std::vector<std::int32_t> maxXps) {
        auto config = std::make_shared<XPLevelConfig>();
        for (std::size_t i = 0; i < maxXps.size(); ++i) {
            XpAndLevel level;
            level.level = static_cast<std::int32_t>(i + 1);
            level.maxXp = maxXps[i];
            if (level.level == 2 || level.level == 4) level.chests = {"1-1"};
            if (level.level == 6) level.chests = {"14-1", "1-2"};
            if (level.level == 2 || level.level == 3) level.unlockedAreas = {level.level};
            config->levels.push_back(level);
        }
        return config;
    }

    UserMonitor& user() { return *UserMonitor::Instance(); }
    UserData& data() { return *user().userData; }

    std::unique_ptr<platform::LocalAnalytics> analytics;

private:
    void Begin() {
        analytics = std::make_unique<platform::LocalAnalytics>(DataFolder());
        engine::Host host = world().GetHost();
        host.analytics = analytics.get();
        world().SetHost(host);
        ZRTime::SetServerTime(ZRTime::UnixNanoToUtc(clock.UtcNanos()));
        auto tasks = std::make_shared<TasksConfig>();
        tasks->tasksByBatch.resize(1);
        tasks->tasksByBatch[0].tasks.resize(3);
        auto common = std::make_shared<CommonInfoConfig>();
        common->maxEnergy = kMaxEnergy;
        common->refillRate = kRefill;
        user().levelConfig = Levels({10, 30, 60, 100, 150, 210, 280});
        user().userData = std::make_unique<UserData>(tasks, common);
    }
};

// The objects of a JSON-lines file, in order; none when it is missing.
inline std::vector<nlohmann::json> JsonLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    const auto text = platform::ReadTextFile(path);
    if (!text) return lines;
    std::size_t start = 0;
    while (start < text->size()) {
        const std::size_t end = text->find('\n', start);
        lines.push_back(nlohmann::json::parse(text->substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

// Counts the raises of one event for as long as it lives.
class RaiseCounter {
public:
    template <class E>
    explicit RaiseCounter(const E& event)
        : connection_(EventMonitor::Instance()->Listen(event, [this](auto&&...) { ++count; })) {}
    int count = 0;

private:
    engine::Connection connection_;
};
