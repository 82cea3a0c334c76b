#pragma once
// The game's settings: the shipped settings file, then the command line over it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

struct Settings {
    // The game server. An empty host means the game runs its own stand-in server.
    std::string routerHost;
    std::uint16_t routerPort = 80;
    std::uint16_t routerAltPort = 80;  // tried in turns with routerPort when connecting keeps failing
    std::string routerPath = "/ws";

    std::string adUnit;            // the rewarded video ad unit
    std::string attributionToken;  // the attribution service's revenue event token: six of a-z and 0-9

    // The two fixed texts of the enciphered preferences' key (four of a-z each): the first always, the second in
    // place of the device id's first four characters when the id is shorter.
    std::string prefsKeyText;
    std::string prefsKeyFallback;

    // From the command line only.
    std::filesystem::path dataDir;     // empty: the standard place
    std::string deviceId;              // empty: the one kept in the data folder
    glm::ivec2 windowSize{1140, 640};  // the design size: a landscape phone
};

// Whether `host` may stand in a "ws://HOST:PORT/path" URL: a name or IPv4 address of letters, digits, '-' and '.',
// or an IPv6 address in brackets. Nothing that could change what the URL points to.
bool IsValidHost(std::string_view host);

// The name of the settings file in the assets folder.
inline constexpr const char* kSettingsFileName = "settings.json";

// Reads a settings file, which must give every setting above the command-line ones. Throws StartupError with a
// one-line reason when it is missing, is not JSON, lacks a setting or has an unknown one, or a value of the wrong
// type or form.
Settings LoadSettings(const std::filesystem::path& file);

// The same from text; `origin` names it in errors.
Settings ParseSettings(const std::string& json, const std::string& origin);

}  // namespace platform
