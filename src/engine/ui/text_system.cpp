/*
 * Loads the fonts on the first request for a family and hands out families by name. Both families
 * end with the same script fonts, and the display chain also has the sentence font ahead of them.
 */
#include "engine/ui/text_system.h"

#include <spdlog/spdlog.h>

#include "engine/core/world.h"

namespace engine {

namespace {
// The font files under the assets' Font folder.
constexpr const char* kDisplayFont = "LuckiestGuy_400Regular.ttf";
constexpr const char* kSentenceFont = "Montserrat_700Bold.ttf";
constexpr const char* kScriptFonts[] = {"Mirza_700Bold.ttf", "NotoSansBengali_900Black.ttf",
                                        "NotoSansDevanagari_900Black.ttf"};
}  // namespace

TextSystem::TextSystem(World& world) : System(world) {}

void TextSystem::Load() {
    // Set before reading, so loading is tried once; files that fail are not read again on every
    // request.
    loaded_ = true;
    const auto folder = world().GetHost().assetFolder / "Font";
    auto load = [&](const char* file) { return Font::LoadFile(folder / file); };
    auto display = load(kDisplayFont);
    auto sentence = load(kSentenceFont);
    std::vector<std::shared_ptr<const Font>> scripts;
    for (const char* f : kScriptFonts) scripts.push_back(load(f));
    std::vector<std::shared_ptr<const Font>> displayChain{display, sentence};
    std::vector<std::shared_ptr<const Font>> sentenceChain{sentence};
    displayChain.insert(displayChain.end(), scripts.begin(), scripts.end());
    sentenceChain.insert(sentenceChain.end(), scripts.begin(), scripts.end());
    families_[kDisplay] = FontFamily(displayChain);
    families_[kSentence] = FontFamily(sentenceChain);
    if (families_[kSentence].Empty()) spdlog::error("no font could be read from {}", folder.string());
}

// An unknown name falls back without adding an entry. The map's nodes do not move, so a returned
// reference stays good when other entries are added.
const FontFamily& TextSystem::Family(const std::string& name) {
    if (!loaded_) Load();
    auto it = families_.find(name);
    return it != families_.end() ? it->second : families_[kSentence];
}

}  // namespace engine
