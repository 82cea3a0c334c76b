// vellamoor-playtest: plays the real game on a simulated clock by touches alone, as a sensible player who never
// pays or as a monkey, checks the game's invariants as it goes, and ends with one line of JSON on its run.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "monkey.h"
#include "platform/startup_error.h"
#include "player.h"
#include "runner.h"

int main(int argc, char** argv) {
    CLI::App cli{"Plays the game by touches on a simulated clock and checks it as it goes."};
    playtest::RunOptions options;
    int untilLevel = 0;
    double restartEvery = 0.0;
    double monkeyMinutes = 0.0;
    std::string shots, dataDir;
    cli.add_option("--seed", options.seed, "the seed of the game and of the player's choices");
    cli.add_option("--until-level", untilLevel, "play as a sensible player who never pays until this level")
        ->check(CLI::Range(2, 99));
    cli.add_option("--restart-every", restartEvery,
                   "quit and start again about this often (seconds of play), half of the time without a save")
        ->check(CLI::PositiveNumber);
    cli.add_option("--monkey", monkeyMinutes, "touch at random for this many minutes of play")
        ->check(CLI::PositiveNumber);
    cli.add_option("--shots", shots, "write a picture of every screen and modal met into this folder");
    cli.add_option("--data-dir", dataDir, "keep the saved game in this folder (and start from the one there)");
    CLI11_PARSE(cli, argc, argv);
    if (monkeyMinutes > 0.0 && untilLevel > 0) {
        std::fprintf(stderr, "--monkey and --until-level are two different players: choose one\n");
        return 2;
    }
    if (monkeyMinutes <= 0.0 && untilLevel == 0) untilLevel = 2;
    options.shotsDir = shots;
    options.dataDir = dataDir;
    // The monkey draws a frame every two seconds of game time; the sensible player, run for its pace, draws none.
    if (monkeyMinutes > 0.0) options.drawEvery = static_cast<int>(2.0 / playtest::Runner::kFrame + 0.5);

    // The window library would turn a stop signal into a quit request nobody here reads: the run hears the
    // signal itself and ends with its report.
    ::setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    std::signal(SIGTERM, playtest::RequestStop);
    std::signal(SIGINT, playtest::RequestStop);

    try {
        const std::string mode = monkeyMinutes > 0.0 ? "monkey" : "player";
        playtest::Runner run(options);
        try {
            if (monkeyMinutes > 0.0)
                playtest::RunMonkey(run, monkeyMinutes);
            else
                playtest::RunPlayer(run, untilLevel, restartEvery);
            run.Close();
        } catch (const playtest::Stopped& stopped) {
            std::fprintf(stderr, "playtest %s\n", stopped.what());
            nlohmann::json report = run.Report(mode, "stopped");
            report["reason"] = stopped.what();
            std::printf("%s\n", report.dump().c_str());
            return 128 + stopped.signal;
        } catch (const playtest::Failure& failure) {
            std::fprintf(stderr, "playtest failed with seed %llu: %s\nlast actions:\n",
                         static_cast<unsigned long long>(options.seed), failure.what());
            for (const std::string& action : run.LastActions()) std::fprintf(stderr, "  %s\n", action.c_str());
            if (!options.shotsDir.empty()) run.H().Screenshot(options.shotsDir / "failure.png");
            nlohmann::json report = run.Report(mode, "failed");
            report["reason"] = failure.what();
            report["last_actions"] = run.LastActions();
            std::printf("%s\n", report.dump().c_str());
            return 1;
        }
        std::printf("%s\n", run.Report(mode, "ok").dump().c_str());
        return 0;
    } catch (const platform::StartupError& e) {
        // The game could not start (no assets, a data folder it cannot write): say why, as the game does.
        std::fprintf(stderr, "vellamoor-playtest: %s\n", e.what());
        const nlohmann::json report{{"mode", monkeyMinutes > 0.0 ? "monkey" : "player"},
                                    {"result", "failed"},
                                    {"reason", e.what()},
                                    {"seed", options.seed},
                                    {"level", 0},
                                    {"batch", 0},
                                    {"play_minutes", 0.0}};
        std::printf("%s\n", report.dump().c_str());
        return e.ExitStatus();
    }
}
