#pragma once
// UTF-8 to code points and back for the text module. Bytes that do not form a character become U+FFFD, one for
// each bad byte, so that any string can be laid out.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
// The text with every byte that does not form a character replaced by U+FFFD; well-formed text is unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
