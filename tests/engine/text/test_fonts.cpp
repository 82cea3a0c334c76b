/*
 * Loads five font files once and builds text requests that use them as one fallback chain.
 * TextTest hands both to the tests and also turns a layout's character ranges back into text.
 */
#include "engine/text/test_fonts.h"

#include <cstdlib>

#include "engine/text/utf8.h"

namespace text_test {

std::string FontDir() {
    const char* assets = std::getenv("VM_ASSET_DIR");
    return std::string(assets ? assets : "assets") + "/Font";
}

const TestFonts& TestFonts::Get() {
    // A local static, so the first call reads the files and later calls share them; a font that
    // fails to load stays null for the whole run.
    static const TestFonts loaded = [] {
        auto load = [](const char* file) { return engine::Font::LoadFile(FontDir() + "/" + file); };
        return TestFonts{load("LuckiestGuy_400Regular.ttf"), load("Montserrat_700Bold.ttf"), load("Mirza_700Bold.ttf"),
                         load("NotoSansBengali_900Black.ttf"), load("NotoSansDevanagari_900Black.ttf")};
    }();
    return loaded;
}

engine::FontFamily TestFonts::Chain() const {
    // Tests compare font indices with this order: display is 0, Arabic is 2.
    return engine::FontFamily({display, sentence, arabic, bengali, devanagari});
}

engine::TextRequest TextTest::Request(std::string text, float width, float height, float size) const {
    engine::TextRequest request;
    request.text = std::move(text);
    request.fonts = fonts.Chain();
    request.style.size = size;
    request.box = {width, height};
    return request;
}

std::vector<std::u32string> TextTest::LineTexts(const engine::TextRequest& request,
                                                const engine::TextLayout& layout) const {
    // Line ranges count code points, not bytes, so the text is decoded before it is cut.
    const std::u32string text = engine::DecodeUtf8(request.text);
    std::vector<std::u32string> lines;
    for (const engine::LineBox& line : layout.lines) {
        lines.push_back(
            text.substr(static_cast<size_t>(line.firstChar), static_cast<size_t>(line.endChar - line.firstChar)));
    }
    return lines;
}

}  // namespace text_test
