/*
 * Decodes UTF-8 to code points and encodes them again, keeping no state between calls. Decoding
 * walks the bytes once: the lead byte gives the length, each byte after it adds six bits, and the
 * result is checked before it is accepted. ValidUtf8 feeds what the decoder yields to the encoder,
 * so the decoder alone decides what is well formed.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t least = 0;  // the smallest code point that needs this many bytes: shorter forms are bad
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            least = 0x10000;
        }
        // Length is still 0 for a stray continuation byte or a lead of 0xF8 and above. The bound
        // keeps the loop from reading past a sequence cut off at the end.
        bool good = length > 0 && i + length <= text.size();
        for (int k = 1; good && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            good = Continuation(byte);
            // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (byte & 0x3F);
        }
        good = good && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (good) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(kReplacement);
            // Stepping one byte, not the claimed length, keeps a good character that follows a
            // broken lead; the overlong C0 80 gives two U+FFFD.
            ++i;
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string ValidUtf8(std::string_view text) {
    std::string out;
    // Only a starting size: one bad byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    for (char32_t c : DecodeUtf8(text)) AppendUtf8(out, c);
    return out;
}

}  // namespace engine
