#pragma once
// Sets texts in boxes: finds each letter a font of the family, shapes the words, wraps and aligns the lines, shrinks
// the text when asked to, and draws the glyphs it needs into its glyph pages. One typesetter serves every label of a
// window, so that labels share the pages.
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_request.h"

namespace engine {

class Typesetter {
public:
    explicit Typesetter(int pageSize = GlyphCache::kDefaultPageSize, int maxPages = GlyphCache::kDefaultMaxPages);

    // Costs shaping and, for glyphs not drawn before, rasterising: keep the result while the request is unchanged.
    TextLayout Layout(const TextRequest& request);

    // The pages the quads of every layout refer to.
    const GlyphCache& Glyphs() const { return cache; }

private:
    GlyphCache cache;
};

}  // namespace engine
