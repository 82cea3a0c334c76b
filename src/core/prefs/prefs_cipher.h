#pragma once
// The cipher of the enciphered preference file: DES in CBC mode with PKCS#7 padding, the key doubling as the
// initialisation vector, and the enciphered bytes carried as one line of standard Base64.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace prefs_cipher {

using Key = std::array<std::uint8_t, 8>;

// Text to one Base64 line; the empty text stays empty. Nothing when the cipher refuses the key, so that plain
// text is never written where enciphered text belongs.
std::optional<std::string> Encipher(std::string_view text, const Key& key);

// Back to the text; the empty text gives the empty text. Nothing when the Base64 is bad, the padding is wrong
// (another key, a damaged file) or the result is not UTF-8. Blanks and line ends in the Base64 are skipped.
std::optional<std::string> Decipher(std::string_view base64, const Key& key);

}  // namespace prefs_cipher
