/*
 * Turns the bytes of a font file into a FreeType face and a HarfBuzz font that read the same
 * buffer, and draws single glyphs from the face as 8-bit coverage. LoadFile reads the file and
 * hands its bytes to FromBytes, which fills an Internals and wraps it in a Font only after
 * FreeType has accepted them. When that fails the caller gets null, and the half-filled Internals
 * frees what it already holds. Rasterize takes a glyph index, as shaping yields it, not a letter.
 */
#include "engine/text/font.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/text/font_internals.h"

namespace engine {
namespace {

constexpr float kFixed26_6 = 64.0f;  // FreeType's 26.6 fixed-point scale
// 72 dots per inch makes one point one pixel, so a char size in points is a pixel size.
constexpr FT_UInt kPixelDpi = 72;

std::uint64_t NextFontId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// Each handle is tested because FromBytes may give up with some still null. The stroker and the
// face go before the library that made them, and `bytes` is freed only after this body has run.
Font::Internals::~Internals() {
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
}

Font::Font(std::unique_ptr<Internals> in) : inside(std::move(in)) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        spdlog::warn("font file {} cannot be opened", path.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        spdlog::warn("font file {} cannot be read", path.string());
        return nullptr;
    }
    return FromBytes(std::move(bytes), path.stem().string());
}

std::shared_ptr<const Font> Font::FromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    auto in = std::make_unique<Internals>();
    in->name = std::move(name);
    in->id = NextFontId();
    in->bytes = std::move(bytes);
    if (in->bytes.empty()) {
        spdlog::warn("font {} is empty", in->name);
        return nullptr;
    }
    // The chain stops at the first failure, so each call can rely on those before it. Fonts with
    // bitmaps only are refused, as Rasterize works from outlines.
    if (FT_Init_FreeType(&in->library) != 0 ||
        FT_New_Memory_Face(in->library, in->bytes.data(), static_cast<FT_Long>(in->bytes.size()), 0, &in->face) != 0 ||
        !FT_IS_SCALABLE(in->face) || FT_Stroker_New(in->library, &in->stroker) != 0) {
        spdlog::warn("font {} is not a scalable font file", in->name);
        return nullptr;
    }
    // With this mode and no destroy callback HarfBuzz neither copies nor frees the bytes, so the
    // vector must not be resized while the font lives.
    in->blob = hb_blob_create(reinterpret_cast<const char*>(in->bytes.data()), static_cast<unsigned>(in->bytes.size()),
                              HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    in->hbFace = hb_face_create(in->blob, 0);
    in->hbFont = hb_font_create(in->hbFace);
    const int upem =
        in->face->units_per_EM > 0 ? in->face->units_per_EM : static_cast<int>(hb_face_get_upem(in->hbFace));
    hb_font_set_scale(in->hbFont, upem, upem);
    in->unitsPerEm = static_cast<float>(upem);
    in->metrics.ascender = static_cast<float>(in->face->ascender) / in->unitsPerEm;
    // FreeType counts the descender as negative below the baseline: -200 at 1000 units per em
    // becomes 0.2.
    in->metrics.descender = -static_cast<float>(in->face->descender) / in->unitsPerEm;
    in->metrics.lineHeight = static_cast<float>(in->face->height) / in->unitsPerEm;
    if (in->metrics.lineHeight <= 0) in->metrics.lineHeight = in->metrics.ascender + in->metrics.descender;
    return std::shared_ptr<const Font>(new Font(std::move(in)));
}

const std::string& Font::Name() const {
    return inside->name;
}
std::uint64_t Font::Id() const {
    return inside->id;
}
const FontMetrics& Font::Metrics() const {
    return inside->metrics;
}

bool Font::Covers(char32_t codepoint) const {
    return FT_Get_Char_Index(inside->face, codepoint) != 0;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, float pixelSize, float outlinePixels) const {
    GlyphBitmap out;
    FT_Face face = inside->face;
    // In 1/64 pixel: 12.5 pixels give 800. The face keeps the last size set, so each call sets its
    // own.
    const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * kFixed26_6));
    if (size <= 0 || FT_Set_Char_Size(face, 0, size, kPixelDpi, kPixelDpi) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return out;
    }
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return out;
    if (outlinePixels > 0) {
        FT_Stroker_Set(inside->stroker, static_cast<FT_Fixed>(std::lround(outlinePixels * kFixed26_6)),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border alone, filled: the glyph grown all round, which the plain glyph then covers.
        if (FT_Glyph_StrokeBorder(&shape, inside->stroker, false, true) != 0) {
            FT_Done_Glyph(shape);
            return out;
        }
    }
    // On success the drawn bitmap replaces the outline in `shape`, and on failure the outline
    // stays, so the one FT_Done_Glyph below frees either.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.width > 0 && bitmap.rows > 0) {
            out.width = static_cast<int>(bitmap.width);
            out.height = static_cast<int>(bitmap.rows);
            out.left = bitmapGlyph->left;
            out.top = bitmapGlyph->top;
            out.coverage.resize(static_cast<size_t>(out.width) * out.height);
            for (int y = 0; y < out.height; ++y) {
                // Rows in FreeType's bitmap lie `pitch` bytes apart, which may be more than the
                // width, while `coverage` has no gaps.
                const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
                std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
            }
        }
    }
    FT_Done_Glyph(shape);
    return out;
}

}  // namespace engine
