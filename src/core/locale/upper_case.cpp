#include "core/locale/upper_case.h"

#include "engine/text/utf8.h"

namespace {

char32_t Upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à to þ, not ÷
    if (c == 0xFF) return 0x178;                               // ÿ
    // Latin Extended-A pairs capitals and small letters in turn; three stretches start on an odd code.
    const bool oddStart = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F)
        return oddStart ? (c % 2 == 0 ? c - 1 : c) : (c % 2 == 1 ? c - 1 : c);
    return c;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : engine::DecodeUtf8(text)) engine::AppendUtf8(out, Upper(c));
    return out;
}
