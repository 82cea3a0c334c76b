/*
 * Sets a label in each script with shrinking, centring and an outline, paints it onto a cream
 * canvas and judges the result by its pixels. Typesetting must come first, because the composing
 * step reads the glyph pages held by the same typesetter. Pixels unlike the background must stay
 * near the box, and enough of them must match the fill and the outline colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/text/compose_layout.h"
#include "engine/text/test_fonts.h"

using namespace engine;

namespace text_test {
namespace {

// Labels in four scripts, set as the interface sets them and painted on a panel. With VM_TEXT_SAMPLE_DIR set, the
// pictures are written there to be looked at.
struct Label {
    const char* name;
    std::string text;
};

// The box and margin below are in text units and become pixels through this scale.
constexpr float kPixelsPerUnit = 2;
constexpr glm::vec2 kBox{260, 110};
constexpr glm::vec2 kMargin{20, 20};
const glm::vec4 kCream{1.0f, 0.98f, 0.94f, 1};
const glm::vec4 kFill{1.0f, 0.91f, 0.45f, 1};
const glm::vec4 kOutline{0.357f, 0.204f, 0.125f, 1};

class SampleLabelTest : public TextTest, public testing::WithParamInterface<Label> {};

// Compares red, green and blue on the 0 to 255 scale and leaves alpha out. A blended edge pixel
// may match none of the three colours, so it counts as ink but as neither fill nor outline.
bool Near(const std::uint8_t* pixel, glm::vec4 color) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(pixel[c] - color[c] * 255) > 6) return false;
    }
    return true;
}

TEST_P(SampleLabelTest, PaintsInsideItsBox) {
    TextRequest request = Request(GetParam().text, kBox.x, kBox.y, 30);
    request.style.horizontal = HorizontalAlign::Centre;
    request.style.vertical = VerticalAlign::Middle;
    request.style.shrinkToFit = true;
    request.style.minSize = 12;
    request.style.color = kFill;
    request.style.outlineWidth = 2.5f;
    request.style.outlineColor = kOutline;
    request.pixelsPerUnit = kPixelsPerUnit;
    const TextLayout layout = typesetter.Layout(request);
    EXPECT_TRUE(layout.fits);
    EXPECT_GE(layout.lines.size(), 2u);

    // With a margin on each side this is (260 + 40) * 2 by (110 + 40) * 2, or 600 by 300 pixels.
    const glm::vec2 canvas = (kBox + 2.0f * kMargin) * kPixelsPerUnit;
    Image image = Canvas(static_cast<int>(canvas.x), static_cast<int>(canvas.y), kCream);
    ComposeLayout(layout, typesetter.Glyphs(), kPixelsPerUnit, kMargin * kPixelsPerUnit, image);

    // Ink only within the box, grown by the outline and a little for glyphs that overhang their advance.
    const float slack = (request.style.outlineWidth + 4) * kPixelsPerUnit;
    int fill = 0;
    int outline = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.Row(y) + x * 4;
            if (Near(pixel, kCream)) continue;
            fill += Near(pixel, kFill);
            outline += Near(pixel, kOutline);
            // Slack is (2.5 + 4) * 2 = 13 pixels, so x may run from 27 to 573 and y from 27 to
            // 273.
            EXPECT_GE(x, kMargin.x * kPixelsPerUnit - slack);
            EXPECT_LE(x, (kMargin.x + kBox.x) * kPixelsPerUnit + slack);
            EXPECT_GE(y, kMargin.y * kPixelsPerUnit - slack);
            EXPECT_LE(y, (kMargin.y + kBox.y) * kPixelsPerUnit + slack);
            // One stray pixel is enough to fail; going on could report thousands more.
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(fill, 1000);
    EXPECT_GT(outline, 1000);

    if (const char* dir = std::getenv("VM_TEXT_SAMPLE_DIR")) {
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(WritePng(image, std::string(dir) + "/" + GetParam().name + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SampleLabelTest,
                         testing::Values(Label{"english", "Merge two of a kind to make something better!"},
                                         Label{"arabic", "ادمج قطعتين متشابهتين لتحصل على 250 قطعة ذهبية"},
                                         Label{"bengali", "একই রকম দুটি জিনিস মিলিয়ে নতুন কিছু তৈরি করুন"},
                                         Label{"hindi", "दो एक जैसी चीज़ें मिलाकर कुछ नया बनाइए"}),
                         [](const testing::TestParamInfo<Label>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace text_test
