#pragma once
// The game's small typed key/value store for flags of its progress (hints shown, captions seen, a reset under
// way, the info bar's state, the chosen language). It is read from the persistent data folder the first time any
// operation is used in a run, and written back only by Flush: never on a change, in the background or on quit.
// On disk the text form is enciphered (DES-CBC, Base64) with a key made of a fixed text of the settings and the
// first characters of the device id, so a file copied from another device, or a damaged one, reads as an empty
// store.
//
// Each key holds a value of one type, read with the getter of the type stored under it. A getter of another
// type, or of a value of none, answers its default.
#include <cstdint>
#include <string>

class ZRPlayerPrefs {
public:
    static constexpr const char* kPlainFileName = "ZRPlayerPrefs.txt";
    static constexpr const char* kSecureFileName = "AdvancedZRPlayerPrefs2.txt";

    static bool HasKey(const std::string& key);  // also for a value of none

    // A value equal to what the getter of its type reads changes nothing; any other marks the store changed.
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetLong(const std::string& key, std::int64_t value);

    // GetString answers the text of a value of any type.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static bool GetBool(const std::string& key, bool fallback = false);
    static std::int64_t GetLong(const std::string& key, std::int64_t fallback = 0);

    // Both mark the store changed, also when nothing was there.
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Replaces the file whole when the store has changed. A failed write is logged and leaves the store marked
    // changed, so the next Flush tries again.
    static void Flush();

    static bool WasReadPlayerPrefsFileEncrypted();
    // On (the game never turns it off): writes go to the enciphered file, enciphered.
    static void EnableEncryption(bool enabled);
};
