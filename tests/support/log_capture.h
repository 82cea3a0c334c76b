/*
 * Swaps spdlog's default logger for one that writes to a ring buffer and puts the former back on
 * destruction, so nested captures must end in reverse order.
 */
#pragma once
// Collects what is logged while it lives, one line a message as "level text".
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(kLines)) {
        previous_ = spdlog::default_logger();
        auto logger = std::make_shared<spdlog::logger>("capture", sink_);
        logger->set_pattern("%l %v");
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::vector<std::string> Lines() const { return sink_->last_formatted(); }
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // How many lines hold the text.
    std::size_t Count(std::string_view text) const {
        std::size_t count = 0;
        // A line adds one at most, however often it holds the text.
        for (const std::string& line : Lines()) count += line.find(text) != std::string::npos;
        return count;
    }

private:
    // The ring keeps the last 256 messages and drops the oldest, so Count and Contains can miss
    // early lines of a long run.
    static constexpr std::size_t kLines = 256;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    std::shared_ptr<spdlog::logger> previous_;
};
