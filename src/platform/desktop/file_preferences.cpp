/*
 * Keeps the preferences in a map that is read from the file once, at construction, and changed
 * only in memory until Save. A value keeps the kind it was set with (text, 32-bit integer or
 * float), and a getter answers only for its own kind. changed_ records whether the map was altered
 * since it was loaded or saved, so that Save can skip the write.
 */
#include "platform/desktop/file_preferences.h"

#include <limits>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace platform {

FilePreferences::FilePreferences(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {
    Load();
}

void FilePreferences::Load() {
    const auto text = ReadTextFile(file_);
    if (!text) return;
    // Parsing without exceptions gives a discarded value for bad JSON. That is not an object, so
    // it takes the same path as valid JSON of another shape.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        spdlog::warn("the preferences in {} are damaged; starting with none", file_.string());
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
            values_[key] = value.get<std::int32_t>();
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        } else {
            // An integer such as 3000000000, above the limit of 2147483647, also ends here. An
            // ignored key is missing from the next file that Save writes.
            spdlog::warn("ignoring the preference '{}' in {}: not a text or a number", key, file_.string());
        }
    }
}

bool FilePreferences::HasKey(const std::string& key) const {
    return values_.contains(key);
}

void FilePreferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) changed_ = true;
}

template <typename T>
T FilePreferences::Get(const std::string& key, T fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // Nothing is converted: a key that holds the integer 3 gives GetFloat its fallback.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
    return Get<std::string>(key, fallback);
}

std::int32_t FilePreferences::GetInt(const std::string& key, std::int32_t fallback) const {
    return Get<std::int32_t>(key, fallback);
}

float FilePreferences::GetFloat(const std::string& key, float fallback) const {
    return Get<float>(key, fallback);
}

void FilePreferences::Set(const std::string& key, Value value) {
    auto [slot, added] = values_.try_emplace(key, value);
    if (!added) {
        // An equal value leaves changed_ alone; the same number as another kind counts as
        // different.
        if (slot->second == value) return;
        slot->second = std::move(value);
    }
    changed_ = true;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
void FilePreferences::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}
void FilePreferences::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

bool FilePreferences::Save() {
    if (!changed_) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // Numbers keep their kind in the file: a float 2 is written as 2.0 and so loads as a float
        // again.
        std::visit([&root, &key](const auto& v) { root[key] = v; }, value);
    }
    // JSON is UTF-8: a text from outside (a server's user id) with bytes that form no character keeps U+FFFD in
    // their place rather than failing the save.
    const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!ReplaceFile(file_, text + "\n")) return false;
    // Cleared only after the file is replaced, so the next Save tries again after a failed one.
    changed_ = false;
    return true;
}

}  // namespace platform
