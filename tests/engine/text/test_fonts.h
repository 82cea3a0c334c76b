#pragma once
// The game's fonts, read from the built assets once per test program, and a typesetter to set text with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/font.h"
#include "engine/text/font_family.h"
#include "engine/text/typesetter.h"

namespace text_test {

struct TestFonts {
    std::shared_ptr<const engine::Font> display;
    std::shared_ptr<const engine::Font> sentence;
    std::shared_ptr<const engine::Font> arabic;
    std::shared_ptr<const engine::Font> bengali;
    std::shared_ptr<const engine::Font> devanagari;

    static const TestFonts& Get();
    bool AllLoaded() const { return display && sentence && arabic && bengali && devanagari; }
    // Display font first, then sentences, Arabic, Bengali and Devanagari.
    engine::FontFamily Chain() const;
};

std::string FontDir();

// Fails the test, rather than skipping it, when the fonts are missing: they are part of the build.
class TextTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fonts.AllLoaded()) << "fonts missing under " << FontDir(); }

    engine::TextRequest Request(std::string text, float width = 1000, float height = 1000, float size = 32) const;
    // The text of each line of a layout.
    std::vector<std::u32string> LineTexts(const engine::TextRequest& request, const engine::TextLayout& layout) const;

    const TestFonts& fonts = TestFonts::Get();
    engine::Typesetter typesetter;
};

}  // namespace text_test
