/*
 * Shapes one paragraph twice over: first whole, to measure it for line breaking, then line by
 * line, to get the glyphs to draw. The constructor has Itemise cut the text into runs of one font,
 * script and direction level, and shapes each run to fill the advance and start flag of every
 * cluster. ShapeLine later cuts the same runs to a line's range, shapes the pieces afresh and puts
 * them in visual order. Both passes go through ShapeRun and differ in the context they give it.
 * Positions are indices into `text`, and widths are in em.
 */
#include "engine/text/shaped_paragraph.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <memory>

#include "engine/text/font_internals.h"

namespace engine {
namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
using Buffer = std::unique_ptr<hb_buffer_t, BufferDeleter>;

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool Unresolved(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Letters every font may lack without harm: controls, and invisible format marks such as the joiners.
bool NeedsNoGlyph(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_CONTROL || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT ||
           category == HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR ||
           category == HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR;
}

bool IsMark(hb_unicode_general_category_t category) {
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Stands in when the caller names no language; a font may choose different letterforms by language
// within one script.
const char* UsualLanguage(hb_script_t script) {
    switch (script) {
        case HB_SCRIPT_ARABIC: return "ar";
        case HB_SCRIPT_BENGALI: return "bn";
        case HB_SCRIPT_DEVANAGARI: return "hi";
        default: return "en";
    }
}

// Each letter's script, with common letters (spaces, digits, punctuation) and marks taking the script of the letters
// before them, or after them at the start of the paragraph.
std::vector<hb_script_t> ResolveScripts(std::u32string_view text) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(text.size());
    hb_script_t last = HB_SCRIPT_INVALID;
    for (size_t i = 0; i < text.size(); ++i) {
        const hb_script_t own = hb_unicode_script(unicode, text[i]);
        if (!Unresolved(own)) last = own;
        scripts[i] = Unresolved(own) ? last : own;
    }
    hb_script_t next = HB_SCRIPT_LATIN;  // for a paragraph of common letters only
    // Going backwards fills what the first pass could not: for a digit, a space, a Bengali letter
    // and a full stop it left invalid, invalid, Bengali, Bengali, and this makes all four Bengali.
    for (size_t i = text.size(); i-- > 0;) {
        if (scripts[i] == HB_SCRIPT_INVALID) {
            scripts[i] = next;
        } else {
            next = scripts[i];
        }
    }
    return scripts;
}

}  // namespace

ShapedParagraph::ShapedParagraph(std::u32string_view t, const FontFamily& family, const std::string& language)
    : text(t), fonts(family), clusterAdvance(t.size(), 0.0f), clusterStart(t.size(), false) {
    Itemise(language);
    for (const Run& run : runs) {
        for (const ShapedGlyph& glyph : ShapeRun(run, 0, Length())) {
            // Glyphs of one cluster add up at its first letter. If "fi" becomes one ligature 0.55
            // em wide, the entry of "f" gets 0.55, while that of "i" stays 0 and is no cluster
            // start.
            clusterAdvance[static_cast<size_t>(glyph.cluster)] += glyph.advance;
            clusterStart[static_cast<size_t>(glyph.cluster)] = true;
        }
    }
    // The shaper may leave the parts of a conjunct (a consonant, a virama, the next consonant) in clusters of their
    // own, yet the conjunct reads as one letter: a line never breaks after a virama or a joiner.
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    // The cluster start that takes in those joined to it. Three consonants linked by two viramas,
    // with clusters at 0, 2 and 4 of 0.5, 0.4 and 0.6 em, end as one cluster at 0 of 1.5 em, so
    // the total width is unchanged.
    int owner = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        if (!clusterStart[i]) continue;
        const char32_t before = text[i - 1];
        const bool joined = before == kZeroWidthJoiner ||
                            (hb_unicode_combining_class(unicode, before) == HB_UNICODE_COMBINING_CLASS_VIRAMA &&
                             hb_unicode_general_category(unicode, text[i]) == HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER);
        if (joined) {
            clusterAdvance[static_cast<size_t>(owner)] += clusterAdvance[i];
            clusterAdvance[i] = 0;
            clusterStart[i] = false;
        } else {
            owner = static_cast<int>(i);
        }
    }
}

// Picks a font for each letter, then finds the direction levels, then cuts a run wherever script,
// font or level changes. Empty text gets no runs; other text needs a family with at least one
// font, because index 0 is the fallback.
void ShapedParagraph::Itemise(const std::string& language) {
    const size_t n = text.size();
    if (n == 0) return;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const std::vector<hb_script_t> scripts = ResolveScripts(text);

    // A stretch of one script goes whole to the first font that has all its letters; failing that, letter by letter,
    // with marks and common letters staying in the font of the letter before them when it has them.
    std::vector<int> fontOf(n, 0);
    // If the first font lacks "é" and the second has every letter, "café" goes whole to the
    // second, so no single letter stands out in another face.
    for (size_t start = 0; start < n;) {
        size_t end = start;
        while (end < n && scripts[end] == scripts[start]) ++end;
        int whole = -1;
        for (int f = 0; f < fonts.Size() && whole < 0; ++f) {
            bool all = true;
            for (size_t i = start; i < end && all; ++i) {
                all = NeedsNoGlyph(hb_unicode_general_category(unicode, text[i])) || fonts.At(f).Covers(text[i]);
            }
            if (all) whole = f;
        }
        for (size_t i = start; i < end; ++i) {
            if (whole >= 0) {
                fontOf[i] = whole;
                continue;
            }
            const auto category = hb_unicode_general_category(unicode, text[i]);
            const bool follows =
                NeedsNoGlyph(category) || IsMark(category) || Unresolved(hb_unicode_script(unicode, text[i]));
            // At the first letter of a stretch, the font before it was chosen for another script,
            // so it is not carried over. Later a full stop stays with the letter before it if that
            // font has one, even when an earlier font in the chain has it too.
            if (i > start && follows && (NeedsNoGlyph(category) || fonts.At(fontOf[i - 1]).Covers(text[i]))) {
                fontOf[i] = fontOf[i - 1];
            } else {
                fontOf[i] = std::max(fonts.FirstCovering(text[i]), 0);  // none: the first font's missing-glyph box
            }
        }
        start = end;
    }

    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n, 0);
    const auto* letters = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(letters, static_cast<FriBidiStrIndex>(n), types.data());
    fribidi_get_bracket_types(letters, static_cast<FriBidiStrIndex>(n), types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;  // from the first strong letter, left to right when there is none
    // `direction` goes in as a request and comes back as the direction found. A result of 0 means
    // failure, and the whole paragraph is then treated as left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(n), &direction,
                                            levels.data()) == 0) {
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
        direction = FRIBIDI_PAR_LTR;
    }
    rightToLeft = FRIBIDI_IS_RTL(direction);

    const std::string ownLanguage = language;
    // Even levels read left to right and odd ones right to left: in an Arabic paragraph at level
    // 1, an English word has level 2 and so gets a run of its own.
    for (size_t start = 0; start < n;) {
        size_t end = start + 1;
        while (end < n && scripts[end] == scripts[start] && fontOf[end] == fontOf[start] &&
               levels[end] == levels[start]) {
            ++end;
        }
        runs.push_back({static_cast<int>(start), static_cast<int>(end), fontOf[start],
                        static_cast<std::uint32_t>(scripts[start]), static_cast<int>(levels[start]),
                        ownLanguage.empty() ? UsualLanguage(scripts[start]) : ownLanguage});
        start = end;
    }
}

std::vector<int> ShapedParagraph::FontsUsed() const {
    std::vector<int> used;
    for (const Run& run : runs) {
        if (std::find(used.begin(), used.end(), run.font) == used.end()) used.push_back(run.font);
    }
    return used;
}

// Only the run's letters yield glyphs, but those around it within the context can affect their
// shapes, as in joined Arabic. The run must lie inside the context; the flags below mark where it
// touches the context's ends.
std::vector<ShapedGlyph> ShapedParagraph::ShapeRun(const Run& run, int contextStart, int contextEnd) const {
    const Font::Internals& font = fonts.At(run.font).Inside();
    Buffer buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()) + contextStart,
                        contextEnd - contextStart, static_cast<unsigned>(run.start - contextStart),
                        run.end - run.start);
    hb_buffer_set_direction(buffer.get(), run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), static_cast<hb_script_t>(run.script));
    hb_buffer_set_language(buffer.get(), hb_language_from_string(run.language.c_str(), -1));
    unsigned flags = HB_BUFFER_FLAG_DEFAULT;
    if (run.start == contextStart) flags |= HB_BUFFER_FLAG_BOT;
    if (run.end == contextEnd) flags |= HB_BUFFER_FLAG_EOT;
    hb_buffer_set_flags(buffer.get(), static_cast<hb_buffer_flags_t>(flags));
    hb_shape(font.hbFont, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    const float toEm = 1.0f / font.unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index, not a letter. Clusters count from the
        // start of the context: with a context from 10, a run from 12 reports 2, and adding 10
        // restores it. HarfBuzz's y axis points up, hence the changed sign.
        glyphs[i] = {infos[i].codepoint,
                     run.font,
                     static_cast<int>(infos[i].cluster) + contextStart,
                     static_cast<float>(positions[i].x_advance) * toEm,
                     static_cast<float>(positions[i].x_offset) * toEm,
                     -static_cast<float>(positions[i].y_offset) * toEm};
    }
    return glyphs;
}

// The line's own bounds serve as context, so a letter at a line's edge is not shaped to join one
// on the next line. This is why the glyphs are shaped again rather than kept from the constructor.
ShapedLine ShapedParagraph::ShapeLine(int start, int end) const {
    struct Piece {
        Run run;
        std::vector<ShapedGlyph> glyphs;
    };
    std::vector<Piece> pieces;
    for (const Run& run : runs) {
        if (run.end <= start || run.start >= end) continue;
        Run part = run;
        part.start = std::max(run.start, start);
        part.end = std::min(run.end, end);
        pieces.push_back({part, ShapeRun(part, start, end)});
    }
    // Visual order: from the deepest level down to the lowest odd one, reverse every stretch of pieces at that level
    // or deeper. Each right-to-left piece already comes out of the shaper in visual order.
    int deepest = 0;
    // Higher than any real level, so a line with no right-to-left piece skips the reversing loop.
    int lowestOdd = 1 << 30;
    for (const Piece& piece : pieces) {
        deepest = std::max(deepest, piece.run.level);
        if (piece.run.level % 2) lowestOdd = std::min(lowestOdd, piece.run.level);
    }
    // For pieces A, B, C at levels 1, 2, 1, level 2 reverses B alone, and level 1 then turns the
    // whole row into C, B, A.
    for (int level = deepest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < pieces.size();) {
            if (pieces[i].run.level < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < pieces.size() && pieces[j].run.level >= level) ++j;
            std::reverse(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                         pieces.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    ShapedLine line;
    for (Piece& piece : pieces) {
        // Every glyph counts, so spaces at the end add to the width if the range includes them.
        for (const ShapedGlyph& glyph : piece.glyphs) line.width += glyph.advance;
        line.glyphs.insert(line.glyphs.end(), piece.glyphs.begin(), piece.glyphs.end());
    }
    return line;
}

}  // namespace engine
