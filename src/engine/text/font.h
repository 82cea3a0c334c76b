#pragma once
// A font file in memory, ready for shaping and for drawing its glyphs. The file's bytes are kept for as long as the
// font lives, because the shaper and the rasteriser read them in place. Fonts are shared: a family, a cache and a
// label may all hold the same one.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Vertical metrics in em units (1 = the font size).
struct FontMetrics {
    float ascender = 0;    // above the baseline
    float descender = 0;   // below the baseline, positive
    float lineHeight = 0;  // baseline to baseline, as the font recommends
};

// One glyph as 8-bit coverage, `top` pixels above and `left` pixels right of the pen position.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;  // width * height, top row first
};

class Font {
public:
    // Null (and a warning in the log) when the file cannot be read or holds no font.
    static std::shared_ptr<const Font> LoadFile(const std::filesystem::path& path);
    static std::shared_ptr<const Font> FromBytes(std::vector<std::uint8_t> bytes, std::string name);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const;
    // Unique for the run, unlike the address, which a later font may reuse.
    std::uint64_t Id() const;
    bool Covers(char32_t codepoint) const;
    const FontMetrics& Metrics() const;

    // `pixelSize` is the em size in pixels. With `outlinePixels` above 0 the glyph's shape is grown by that many
    // pixels all round, for an outline drawn behind the plain glyph. Empty for blank glyphs such as a space.
    GlyphBitmap Rasterize(std::uint32_t glyph, float pixelSize, float outlinePixels) const;

    // The shaper's view of the font; only the text module knows its members.
    struct Internals;
    const Internals& Inside() const { return *inside; }

private:
    explicit Font(std::unique_ptr<Internals> inside);
    std::unique_ptr<Internals> inside;
};

}  // namespace engine
