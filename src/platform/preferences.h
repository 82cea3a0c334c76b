#pragma once
// The phone's own small key/value store: typed values (text, whole number, floating number) under text keys.
// Changes reach the disk on Save; the game saves it when it goes to the background.
#include <cstdint>
#include <string>

namespace platform {

class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // A getter answers `fallback` when the key is missing or holds a value of another type.
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;

    // A setter replaces whatever the key held, of any type.
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;

    // Writes the store out when it changed; false when the write failed (the changes stay to be saved).
    virtual bool Save() = 0;
};

}  // namespace platform
