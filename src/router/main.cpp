// The router program: serves the game's messages until it is interrupted or told to stop.
#include <csignal>
#include <cstdio>
#include <iostream>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/desktop/system_clock.h"
#include "platform/startup_error.h"
#include "router/router.h"
#include "router/router_command_line.h"

namespace {

std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler may only touch a lock-free flag");

extern "C" void RequestStop(int) {
    stopRequested.store(true);
}

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    // The log goes to the error stream; the output holds only the line that says where the router listens.
    spdlog::set_default_logger(spdlog::stderr_color_mt("router"));
    spdlog::set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    try {
        const auto options = router::ParseRouterCommandLine(argc, argv, std::cout);
        if (!options) return 0;
        CatchStopSignals();
        platform::SystemClock clock;
        router::Router server(*options, clock);
        std::cout << "vellamoor-router: listening on port " << server.Port();
        if (const auto alt = server.AltPort()) std::cout << " and port " << *alt;
        std::cout << " of " << options->bindAddress << ", path " << options->path << std::endl;
        server.Run(stopRequested);
        spdlog::info("router: stopped");
        return 0;
    } catch (const platform::StartupError& e) {
        std::fprintf(stderr, "vellamoor-router: %s\n", e.what());
        return e.ExitStatus();
    }
}
