/*
 * Keeps an ordered chain of fonts with the nulls removed, so that FirstCovering can ask each one
 * in turn without checking it.
 */
#include "engine/text/font_family.h"

#include <algorithm>

namespace engine {

FontFamily::FontFamily(std::vector<std::shared_ptr<const Font>> fonts) : chain(std::move(fonts)) {
    std::erase(chain, nullptr);
}

int FontFamily::FirstCovering(char32_t codepoint) const {
    for (size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]->Covers(codepoint)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
