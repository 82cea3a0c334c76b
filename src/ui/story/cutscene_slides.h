#pragma once
// The slides of the opening story, as the shipped "Config/cutscene.json" lists them: each slide's picture in the
// story atlas and its line of text, a key of the locale table.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CutsceneSlide {
    std::string picture;  // "slide_1": the sprite "story/slide_1"
    std::string text;
};

class CutsceneSlides {
public:
    static constexpr std::string_view kFile = "Config/cutscene.json";
    static constexpr std::string_view kAtlas = "story/";
    static constexpr std::size_t kMostSlides = 6;  // the cut-scene shows no more

    // The slides of the file under the assets; none, logged, when it is missing or malformed. Slides beyond the
    // sixth are dropped, and so is a slide without a picture.
    static std::vector<CutsceneSlide> Read();
    // The same from the file's text.
    static std::optional<std::vector<CutsceneSlide>> Parse(std::string_view json);
};
