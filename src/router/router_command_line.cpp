/*
 * Turns the program's arguments into RouterOptions. CLI11 writes most values straight into the
 * options, whose defaults stand where an argument is absent; the rest is checked and filled in
 * after parsing. Wrong input ends in Usage, which throws, so a returned value has passed every
 * check here.
 */
#include "router/router_command_line.h"

#include <arpa/inet.h>

#include <algorithm>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace router {

namespace {

[[noreturn]] void Usage(const std::string& message) {
    throw platform::StartupError(message + " (see --help)", platform::StartupError::kUsageStatus);
}

// Accepts numeric addresses only and looks nothing up, so "localhost" fails. The buffer has the
// size of an IPv6 address, which also holds the shorter IPv4 one.
bool IsIpAddress(const std::string& text) {
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), address) == 1 || inet_pton(AF_INET6, text.c_str(), address) == 1;
}

// Keeps a parser message to the single line a StartupError reason should have: "a\nb\n" becomes "a
// b".
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::optional<RouterOptions> ParseRouterCommandLine(int argc, const char* const* argv, std::ostream& out) {
    CLI::App app("A stand-in for the game server of Vellamoor: joins, heartbeats, players and configuration files.",
                 "vellamoor-router");
    RouterOptions options;
    std::string configs;
    // Parsed into a plain number first, because 0 is a valid choice here; only the option's count
    // tells it from an option not given.
    std::uint16_t altPort = 0;
    app.add_option("--port", options.port, "Listen on PORT; 0 picks a free one (the default)")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535));
    app.add_option("--alt-port", altPort, "Listen on a second PORT as well; 0 picks a free one")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535));
    app.add_option("--bind", options.bindAddress, "Listen on this IP address (default 127.0.0.1)")
        ->type_name("ADDRESS");
    app.add_option("--configs", configs, "Serve the configuration files below DIR (default: those of the game)")
        ->type_name("DIR");
    app.add_flag("--forced-update", options.forcedUpdate, "Tell every joining game that it must be updated");
    app.add_flag("--maintenance", options.maintenance, "Tell every joining game that the server is under maintenance");
    app.add_flag("--update-available", options.appUpdateAvailable, "Tell every player that a newer game exists");

    try {
        // A request for help also arrives as an exception. CallForHelp derives from ParseError, so
        // it has to be caught first or help would end as a usage error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        Usage(OneLine(error.what()));
    }
    if (app.count("--alt-port")) options.altPort = altPort;
    if (!IsIpAddress(options.bindAddress)) Usage("--bind: '" + options.bindAddress + "' is not an IP address");
    if (app.count("--configs") && configs.empty()) Usage("--configs: the folder must not be empty");
    // The asset folder is searched for only when no folder was named.
    options.configFolder =
        configs.empty() ? platform::FindAssetFolder() / kConfigFolderName : std::filesystem::path(configs);
    return options;
}

}  // namespace router
