#pragma once
// The plain preference store kept as one JSON file in the data folder, replaced whole on Save.
// A missing or damaged file gives an empty store. Texts are saved as UTF-8, a byte that forms no character as U+FFFD.
#include <filesystem>
#include <map>
#include <variant>

#include "platform/preferences.h"

namespace platform {

class FilePreferences : public Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    explicit FilePreferences(const std::filesystem::path& dataFolder);

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    bool Save() override;

private:
    using Value = std::variant<std::string, std::int32_t, float>;

    void Load();
    void Set(const std::string& key, Value value);
    template <typename T>
    T Get(const std::string& key, T fallback) const;

    std::filesystem::path file_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
};

}  // namespace platform
