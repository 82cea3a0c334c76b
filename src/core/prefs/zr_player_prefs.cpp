/*
 * Keeps the preferences of one run in memory and writes them to a file on request. Every public
 * call goes through Loaded, which reads the file at first use; getters then look in the table,
 * while setters and deletions change it and mark it as changed. Nothing reaches the disk until
 * Flush, which turns the table into text, enciphers it if encryption is on, and replaces the file.
 * The mark is cleared only after a successful write, so a failed flush can be repeated.
 */
#include "core/prefs/zr_player_prefs.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <variant>

#include <spdlog/spdlog.h>

#include "core/device/device_id.h"
#include "core/prefs/prefs_cipher.h"
#include "core/prefs/prefs_text.h"
#include "core/run_host.h"
#include "platform/files.h"

namespace {

using prefs_text::Value;

// The store of one run, loaded at its first use.
struct PrefsState {
    bool loaded = false;
    prefs_text::Table playerPrefsHashtable;
    // Set by changes to the table and cleared by a successful Flush, which does nothing without
    // it.
    bool hashTableChanged = false;
    std::filesystem::path fileName;
    std::filesystem::path secureFileName;
    // Tells whether the enciphered file existed at load; later flushes and EnableEncryption do not
    // alter it.
    bool wasEncrypted = false;
    bool securityModeEnabled = true;
    prefs_cipher::Key bytes{};
};

// Takes the first eight bytes of the joined text and leaves missing ones zero. A five-byte
// prefsKeyText, for example, is followed by three bytes of the device prefix. If those eight bytes
// change, files written before no longer decipher.
prefs_cipher::Key BuildKey() {
    const std::string text = run_host::Settings().prefsKeyText + DeviceID::GetDeviceIdPrefix();
    prefs_cipher::Key key{};
    std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
    return key;
}

void Load(PrefsState& state) {
    const auto& dataFolder = run_host::Current().dataFolder;
    state.fileName = dataFolder / ZRPlayerPrefs::kPlainFileName;
    state.secureFileName = dataFolder / ZRPlayerPrefs::kSecureFileName;
    state.bytes = BuildKey();

    std::string serializedInput;
    std::error_code error;
    // The enciphered file takes precedence; the plain one is looked at only when the other does
    // not exist. Passing an error code makes a failed check count as absent instead of throwing.
    if (std::filesystem::exists(state.secureFileName, error)) {
        state.wasEncrypted = true;
        const std::string enciphered = platform::ReadTextFile(state.secureFileName).value_or("");
        // A file that cannot be read or deciphered becomes empty text, and the table then starts
        // empty.
        serializedInput = prefs_cipher::Decipher(enciphered, state.bytes).value_or("");
    } else if (std::filesystem::exists(state.fileName, error)) {
        serializedInput = platform::ReadTextFile(state.fileName).value_or("");
    }
    if (serializedInput.empty()) return;
    if (auto table = prefs_text::ReadStored(serializedInput))
        state.playerPrefsHashtable = std::move(*table);
    else
        spdlog::warn("* * * ZRPlayerPrefs: the stored preferences do not read; starting empty");
}

PrefsState& Loaded() {
    PrefsState& state = engine::World::Current().Local<PrefsState>();
    if (!state.loaded) {
        // Set before loading, so that a preference looked up during Load would find the still
        // empty table and not start Load again.
        state.loaded = true;
        Load(state);
    }
    return state;
}

// Points into the table, so the result is good only until the entry is erased. An entry of unknown
// type is found as well, holding none.
const Value* Find(const std::string& key) {
    const auto& table = Loaded().playerPrefsHashtable;
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

template <class T>
T GetTyped(const std::string& key, T fallback) {
    const Value* value = Find(key);
    if (!value) return fallback;
    // The stored type must match exactly: an Int32 asked for through GetLong gives the fallback,
    // with no conversion.
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

template <class T>
void SetTyped(const std::string& key, T value) {
    PrefsState& state = Loaded();
    auto it = state.playerPrefsHashtable.find(key);
    if (it != state.playerPrefsHashtable.end()) {
        const T* typed = std::get_if<T>(&it->second);
        const T current = typed ? *typed : T{};
        // Writing the value already stored does not mark the table, which spares the next Flush a
        // write.
        if (current == value) return;
        it->second = std::move(value);
    } else {
        state.playerPrefsHashtable.emplace(key, std::move(value));
    }
    state.hashTableChanged = true;
}

}  // namespace

bool ZRPlayerPrefs::HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void ZRPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    // A string compares with the text of whatever is stored, as its getter reads it.
    PrefsState& state = Loaded();
    auto it = state.playerPrefsHashtable.find(key);
    if (it != state.playerPrefsHashtable.end()) {
        // Setting "2" over a stored Int32 of 2 thus changes nothing, and the entry remains an
        // Int32 that GetInt can still read.
        if (prefs_text::ValueText(it->second) == value) return;
        it->second = value;
    } else {
        state.playerPrefsHashtable.emplace(key, value);
    }
    state.hashTableChanged = true;
}

void ZRPlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    SetTyped(key, value);
}
void ZRPlayerPrefs::SetFloat(const std::string& key, float value) {
    SetTyped(key, value);
}
void ZRPlayerPrefs::SetBool(const std::string& key, bool value) {
    SetTyped(key, value);
}
void ZRPlayerPrefs::SetLong(const std::string& key, std::int64_t value) {
    SetTyped(key, value);
}

std::string ZRPlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const Value* value = Find(key);
    // Any stored type comes back as its text, so a stored bool gives "True" or "False". The
    // fallback is for a missing key only.
    return value ? prefs_text::ValueText(*value) : fallback;
}
std::int32_t ZRPlayerPrefs::GetInt(const std::string& key, std::int32_t fallback) {
    return GetTyped(key, fallback);
}
float ZRPlayerPrefs::GetFloat(const std::string& key, float fallback) {
    return GetTyped(key, fallback);
}
bool ZRPlayerPrefs::GetBool(const std::string& key, bool fallback) {
    return GetTyped(key, fallback);
}
std::int64_t ZRPlayerPrefs::GetLong(const std::string& key, std::int64_t fallback) {
    return GetTyped(key, fallback);
}

void ZRPlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& state = Loaded();
    state.playerPrefsHashtable.erase(key);
    // Marked even if the key was not there, so the next Flush writes in any case.
    state.hashTableChanged = true;
}

void ZRPlayerPrefs::DeleteAll() {
    PrefsState& state = Loaded();
    state.playerPrefsHashtable.clear();
    state.hashTableChanged = true;
}

// An emptied table gives empty text, which Encipher leaves empty; the file is then written with no
// content, and Load reads that as no preferences.
void ZRPlayerPrefs::Flush() {
    PrefsState& state = Loaded();
    if (!state.hashTableChanged) return;
    std::string serializedOutput = prefs_text::Write(state.playerPrefsHashtable);
    if (state.securityModeEnabled) {
        auto enciphered = prefs_cipher::Encipher(serializedOutput, state.bytes);
        if (!enciphered) {
            spdlog::error("* * * ZRPlayerPrefs: the preferences could not be enciphered; nothing was written");
            // Leaves the mark set and the old file in place, so the changes are tried again at the
            // next Flush.
            return;
        }
        serializedOutput = std::move(*enciphered);
    }
    const auto& file = state.securityModeEnabled ? state.secureFileName : state.fileName;
    if (platform::ReplaceFile(file, serializedOutput))
        state.hashTableChanged = false;
    else
        spdlog::error("* * * ZRPlayerPrefs: could not write {}; the changes wait for the next flush", file.string());
}

bool ZRPlayerPrefs::WasReadPlayerPrefsFileEncrypted() {
    return Loaded().wasEncrypted;
}

void ZRPlayerPrefs::EnableEncryption(bool enabled) {
    // Affects how the next Flush writes, but does not mark the table: without another change,
    // nothing is rewritten in the new form.
    Loaded().securityModeEnabled = enabled;
}
