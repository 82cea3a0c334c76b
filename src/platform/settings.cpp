/*
 * Turns a JSON settings file into a Settings value, or stops the start with a StartupError that
 * names the file or setting at fault. One table maps each known key to a reader that checks the
 * value and stores it. ParseSettings uses the table twice: to read the keys present, refusing
 * unknown ones, and then to find keys that are absent. LoadSettings adds the reading of the file.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/startup_error.h"

namespace platform {

namespace {

constexpr std::size_t kTokenLength = 6;
constexpr std::size_t kKeyTextLength = 4;
constexpr std::size_t kMaxHostLength = 253;

// The cast matters because the character tests are undefined for negative values, which a plain
// char can hold. An empty text passes, so callers check the length themselves.
bool AllOf(std::string_view text, int (*test)(int)) {
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// Has the same signature as std::islower, so both can be passed to Letters as the test.
int IsLowerOrDigit(int c) {
    return std::islower(c) || std::isdigit(c);
}

using Reader = std::function<void(Settings&, const nlohmann::json&, const std::string& where)>;

std::string Text(const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) throw StartupError(where + " must be a text");
    return value.get<std::string>();
}

std::uint16_t Port(const nlohmann::json& value, const std::string& where) {
    // The range is checked on the wide type before narrowing: 65536 is refused here, where a bare
    // cast would turn it into 0. A number written as 80.0 is a floating value and is refused too.
    if (!value.is_number_integer() || value.get<long long>() < 1 || value.get<long long>() > 65535) {
        throw StartupError(where + " must be a port number from 1 to 65535");
    }
    return static_cast<std::uint16_t>(value.get<int>());
}

// Wants exactly `length` bytes that all pass `test`. `form` describes that rule in words and ends
// the error message, so it has to agree with the other two arguments.
std::string Letters(const nlohmann::json& value, const std::string& where, std::size_t length, int (*test)(int),
                    const char* form) {
    std::string text = Text(value, where);
    if (text.size() != length || !AllOf(text, test)) throw StartupError(where + " must be " + form);
    return text;
}

// Built on the first call and shared afterwards. A new entry makes its key both allowed and
// required, so existing settings files must gain the key at the same time.
const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers = {
        {"router_host",
         [](Settings& s, const nlohmann::json& v, const std::string& where) {
             s.routerHost = Text(v, where);
             // An empty host is accepted and stored as it is; a text that is not empty must pass
             // IsValidHost.
             if (!s.routerHost.empty() && !IsValidHost(s.routerHost)) {
                 throw StartupError(where + " is not a host name or address");
             }
         }},
        {"router_port", [](Settings& s, const nlohmann::json& v, const std::string& w) { s.routerPort = Port(v, w); }},
        {"router_alt_port",
         [](Settings& s, const nlohmann::json& v, const std::string& w) { s.routerAltPort = Port(v, w); }},
        {"router_path",
         [](Settings& s, const nlohmann::json& v, const std::string& where) {
             s.routerPath = Text(v, where);
             // The test for empty comes first, since the next one looks at the first character.
             // isgraph refuses blanks and control characters.
             if (s.routerPath.empty() || s.routerPath[0] != '/' || !AllOf(s.routerPath, std::isgraph)) {
                 throw StartupError(where + " must start with '/' and hold no blanks");
             }
         }},
        {"ad_unit", [](Settings& s, const nlohmann::json& v, const std::string& w) { s.adUnit = Text(v, w); }},
        {"attribution_token",
         [](Settings& s, const nlohmann::json& v, const std::string& w) {
             s.attributionToken = Letters(v, w, kTokenLength, IsLowerOrDigit, "six lower-case letters and digits");
         }},
        {"prefs_key_text",
         [](Settings& s, const nlohmann::json& v, const std::string& w) {
             s.prefsKeyText = Letters(v, w, kKeyTextLength, std::islower, "four lower-case letters");
         }},
        {"prefs_key_fallback",
         [](Settings& s, const nlohmann::json& v, const std::string& w) {
             s.prefsKeyFallback = Letters(v, w, kKeyTextLength, std::islower, "four lower-case letters");
         }},
    };
    return readers;
}

}  // namespace

// Checks the characters, not whether the host exists or an address is well formed. A colon is
// allowed just inside brackets, so "[::1]" passes while "::1" and "localhost:80" do not.
bool IsValidHost(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength) return false;
    if (host.front() == '[') {
        // The shortest address in brackets is "[::]", four characters.
        if (host.size() < 4 || host.back() != ']') return false;
        const std::string_view inner = host.substr(1, host.size() - 2);
        return std::all_of(inner.begin(), inner.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
    }
    if (host.front() == '-' || host.front() == '.') return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; });
}

Settings ParseSettings(const std::string& json, const std::string& origin) {
    // The last argument turns exceptions off; broken JSON comes back as a discarded value, which
    // the next line turns into a StartupError.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded()) throw StartupError("the settings file " + origin + " is not valid JSON");
    if (!root.is_object()) throw StartupError("the settings file " + origin + " must hold one JSON object");

    Settings settings;
    for (const auto& [key, value] : root.items()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            throw StartupError("the settings file " + origin + " has an unknown setting '" + key + "'");
        }
        reader->second(settings, value, "the setting '" + key + "' in " + origin);
    }
    // The loop above sees just the keys that are present. An empty object passes it untouched and
    // fails here on "ad_unit", the first key in the map's order.
    for (const auto& [key, reader] : Readers()) {
        if (!root.contains(key)) throw StartupError("the settings file " + origin + " lacks the setting '" + key + "'");
    }
    return settings;
}

Settings LoadSettings(const std::filesystem::path& file) {
    const auto text = ReadTextFile(file);
    if (!text) throw StartupError("cannot read the settings file '" + file.string() + "'");
    return ParseSettings(*text, "'" + file.string() + "'");
}

}  // namespace platform
