/*
 * Turns text into one line of Base64 over DES-CBC blocks and back again. Encipher pads, runs the
 * cipher and encodes; Decipher undoes these steps in reverse order and checks the result of each,
 * so damaged input ends as nothing and not as garbled text. Both go through RunDes, which takes
 * only whole blocks, and both treat the empty text as a case of its own that never reaches the
 * cipher.
 */
#include "core/prefs/prefs_cipher.h"

#include <mbedtls/base64.h>
#include <mbedtls/des.h>

#include <vector>

namespace prefs_cipher {

namespace {

constexpr std::size_t kBlock = 8;

// DES-CBC over whole blocks, in place.
bool RunDes(std::vector<std::uint8_t>& data, const Key& key, int mode) {
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    const int keyed = mode == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc(&context, key.data())
                                                  : mbedtls_des_setkey_dec(&context, key.data());
    // CBC overwrites the vector it is given as it moves through the blocks, so it gets a copy and
    // the caller's key stays as it was.
    Key iv = key;
    std::vector<std::uint8_t> out(data.size());
    const bool ok =
        keyed == 0 && mbedtls_des_crypt_cbc(&context, mode, data.size(), iv.data(), data.data(), out.data()) == 0;
    mbedtls_des_free(&context);
    // On failure the caller's data is left untouched.
    if (ok) data = std::move(out);
    return ok;
}

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            point = lead & 0x07;
        } else {
            return false;
        }
        // The last continuation byte is at i + extra, which must still lie inside the text; a
        // character cut off at the end fails here.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // The least code point that needs each number of extra bytes. It turns away overlong
        // forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach. Surrogates and
        // values above 0x10FFFF fail too.
        constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (point < kLeast[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::optional<std::string> Encipher(std::string_view text, const Key& key) {
    if (text.empty()) return std::string();
    std::vector<std::uint8_t> data(text.begin(), text.end());
    // Always 1 to 8: five bytes get three bytes of value 3, and eight bytes get a whole extra
    // block of 8s, so the last byte can always be read as the padding length.
    const std::size_t pad = kBlock - data.size() % kBlock;
    data.insert(data.end(), pad, static_cast<std::uint8_t>(pad));
    if (!RunDes(data, key, MBEDTLS_DES_ENCRYPT)) return std::nullopt;

    std::size_t length = 0;
    // With no buffer this call only reports the size needed, which counts a closing zero byte. The
    // second call sets length without it, and the resize then drops it: 8 bytes report 13 and end
    // as 12 characters.
    mbedtls_base64_encode(nullptr, 0, &length, data.data(), data.size());
    std::string base64(length, '\0');
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(base64.data()), base64.size(), &length, data.data(),
                          data.size());
    base64.resize(length);
    return base64;
}

std::optional<std::string> Decipher(std::string_view base64, const Key& key) {
    std::string compact;
    for (char c : base64)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact.push_back(c);
    if (compact.empty()) return std::string();

    const auto* source = reinterpret_cast<const unsigned char*>(compact.data());
    std::vector<std::uint8_t> data(compact.size());  // never shorter than what it decodes to
    std::size_t length = 0;
    if (mbedtls_base64_decode(data.data(), data.size(), &length, source, compact.size()) != 0) return std::nullopt;
    data.resize(length);
    if (data.empty() || data.size() % kBlock != 0 || !RunDes(data, key, MBEDTLS_DES_DECRYPT)) return std::nullopt;

    // The whole run of padding must agree, not just its last byte. A wrong key can still produce a
    // valid-looking end by chance, which is why the UTF-8 test follows.
    const std::uint8_t pad = data.back();
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (std::size_t i = data.size() - pad; i < data.size(); ++i)
        if (data[i] != pad) return std::nullopt;
    std::string text(data.begin(), data.end() - pad);
    if (!IsUtf8(text)) return std::nullopt;
    return text;
}

}  // namespace prefs_cipher
