#pragma once
// What a font holds inside: the FreeType face for drawing glyphs and the HarfBuzz font for shaping, both reading the
// same bytes. Only the text module's sources include this.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H
#include <hb.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace engine {

struct Font::Internals {
    std::string name;
    std::uint64_t id = 0;
    std::vector<std::uint8_t> bytes;  // read in place by both libraries: outlives them, so declared first
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;  // scaled to font units: positions divided by `unitsPerEm` are in em
    float unitsPerEm = 1;
    FontMetrics metrics;

    Internals() = default;
    Internals(const Internals&) = delete;
    Internals& operator=(const Internals&) = delete;
    ~Internals();
};

}  // namespace engine
