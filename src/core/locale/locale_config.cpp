/*
 * Turns JSON text into a LocaleConfig in a single pass. The root and the tag list are checked
 * first, then each entry is read field by field, and one bad entry drops the whole result. A
 * version or configType that is absent or not an integer stays 0.
 */
#include "core/locale/locale_config.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// An absent name counts as success and leaves `out` as it was; a value that is there but not a
// string, null included, fails.
bool ReadText(const json& tag, const char* name, std::string& out) {
    const auto it = tag.find(name);
    if (it == tag.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<LocaleConfig> LocaleConfig::Parse(std::string_view text) {
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object,
    // so the next check catches malformed text too.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        spdlog::error("the locale table is not a JSON object");
        return std::nullopt;
    }
    LocaleConfig config;
    if (const auto v = root.find("version"); v != root.end() && v->is_number_integer())
        config.version = v->get<std::int32_t>();
    if (const auto t = root.find("configType"); t != root.end() && t->is_number_integer())
        config.configType = t->get<std::int32_t>();
    const auto tags = root.find("localeTags");
    if (tags == root.end() || !tags->is_array()) {
        spdlog::error("the locale table has no list of localeTags");
        return std::nullopt;
    }
    for (const json& entry : *tags) {
        LocaleTag tag;
        // ReadText accepts a missing key, hence the separate test for an empty one.
        const bool ok = entry.is_object() && ReadText(entry, "key", tag.key) && !tag.key.empty() &&
                        ReadText(entry, "english", tag.english) && ReadText(entry, "urdu", tag.urdu) &&
                        ReadText(entry, "arabic", tag.arabic) && ReadText(entry, "spanish", tag.spanish) &&
                        ReadText(entry, "portguese", tag.portguese) && ReadText(entry, "indonesian", tag.indonesian) &&
                        ReadText(entry, "dutch", tag.dutch) && ReadText(entry, "bengali", tag.bengali) &&
                        ReadText(entry, "hindi", tag.hindi);
        if (!ok) {
            spdlog::error("the locale table holds a tag without a key or with a text that is not a string");
            return std::nullopt;
        }
        config.localeTags.push_back(std::move(tag));
    }
    return config;
}
