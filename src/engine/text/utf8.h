#pragma once
// UTF-8 to code points for the text module. Bytes that do not form a character become U+FFFD, one for each bad
// byte, so that any string can be laid out.
#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
