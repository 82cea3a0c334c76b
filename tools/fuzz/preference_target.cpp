// A preference file read at start: deciphered when it is the enciphered one, then parsed. Whatever reads must
// write and read back as the same table, and its enciphered form must decipher to the same text; otherwise a
// flush would lose or change what the player had.
#include <cmath>
#include <string>
#include <variant>

#include "core/prefs/prefs_cipher.h"
#include "core/prefs/prefs_text.h"
#include "fuzz_check.h"
#include "fuzz_targets.h"

namespace fuzzing {

namespace {

// Any eight bytes serve; the seeds are enciphered with these.
constexpr prefs_cipher::Key kKey{'r', 'e', 'e', 'd', 'f', 'u', 'z', 'z'};

bool SameValue(const prefs_text::Value& a, const prefs_text::Value& b) {
    if (const float* x = std::get_if<float>(&a)) {
        const float* y = std::get_if<float>(&b);
        return y && (*x == *y || (std::isnan(*x) && std::isnan(*y)));
    }
    return a == b;
}

// The table as a flush keeps it: entries of none are not written.
bool SameAsWritten(const prefs_text::Table& read, const prefs_text::Table& written) {
    std::size_t kept = 0;
    for (const auto& [key, value] : written) {
        if (std::holds_alternative<std::monostate>(value)) continue;
        ++kept;
        const auto found = read.find(key);
        if (found == read.end() || !SameValue(found->second, value)) return false;
    }
    return kept == read.size();
}

}  // namespace

void PreferenceText(Input input) {
    if (input.empty()) return;
    const bool enciphered = (input[0] & 1) != 0;
    const std::string stored(input.begin() + 1, input.end());

    std::optional<std::string> text = enciphered ? prefs_cipher::Decipher(stored, kKey) : stored;
    if (!text) return;
    const std::optional<prefs_text::Table> table = prefs_text::ReadStored(*text);
    if (!table) return;

    const std::string written = prefs_text::Write(*table);
    const std::optional<prefs_text::Table> again = prefs_text::ReadStored(written);
    Expect(again.has_value(), "what the store writes reads back");
    Expect(SameAsWritten(*again, *table), "what the store writes reads back as the same table");

    const std::optional<std::string> cipher = prefs_cipher::Encipher(written, kKey);
    Expect(cipher.has_value(), "the store's text enciphers");
    const std::optional<std::string> back = prefs_cipher::Decipher(*cipher, kKey);
    Expect(back.has_value() && *back == written, "the store's enciphered text deciphers to itself");
}

}  // namespace fuzzing
