#pragma once
// The fonts one text is drawn with, in order of preference: each stretch of the text goes to the first font that has
// all of its letters, so a display font can stand first and a sentence font and fonts for other scripts fill in
// behind it. The caller chooses the chain. Two families are equal when they hold the same fonts in the same order.
#include <memory>
#include <vector>

#include "engine/text/font.h"

namespace engine {

class FontFamily {
public:
    FontFamily() = default;
    // Null fonts (ones that failed to load) are left out.
    explicit FontFamily(std::vector<std::shared_ptr<const Font>> chain);

    bool Empty() const { return chain.empty(); }
    int Size() const { return static_cast<int>(chain.size()); }
    const Font& At(int index) const { return *chain[static_cast<size_t>(index)]; }
    // Index of the first font that has the letter, or -1 when none has it.
    int FirstCovering(char32_t codepoint) const;

    bool operator==(const FontFamily&) const = default;

private:
    std::vector<std::shared_ptr<const Font>> chain;
};

}  // namespace engine
