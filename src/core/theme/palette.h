#pragma once
// The colours of the game's interface. Each material is a two-stop gradient in the art, lit from the top left;
// the light stop is the one a flat fill takes. Text on cream is set in the outline brown.
#include <cstdint>

#include <glm/vec4.hpp>

namespace theme {

// An opaque colour from its 0xRRGGBB value.
constexpr glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

namespace palette {
inline constexpr glm::vec4 kGoldLight = Hex(0xffe873);
inline constexpr glm::vec4 kGoldDark = Hex(0xf3a81d);
inline constexpr glm::vec4 kLeafLight = Hex(0xa4e055);
inline constexpr glm::vec4 kLeafDark = Hex(0x4ca334);
inline constexpr glm::vec4 kRedLight = Hex(0xff7d62);
inline constexpr glm::vec4 kRedDark = Hex(0xd63b34);
inline constexpr glm::vec4 kBlueLight = Hex(0x7fd8ff);
inline constexpr glm::vec4 kBlueDark = Hex(0x2c8fe0);
inline constexpr glm::vec4 kWoodLight = Hex(0xe0a15c);
inline constexpr glm::vec4 kWoodDark = Hex(0xa5622c);
inline constexpr glm::vec4 kCreamLight = Hex(0xfffaf0);
inline constexpr glm::vec4 kCreamDark = Hex(0xf0dcb4);
inline constexpr glm::vec4 kSteelLight = Hex(0xf4f8fb);
inline constexpr glm::vec4 kSteelDark = Hex(0x93a8b8);
inline constexpr glm::vec4 kGrass = Hex(0x8fce5a);

// The one outline of every drawing, and the ink of text on cream.
inline constexpr glm::vec4 kOutline = Hex(0x5b3420);
// The dimming layer behind a blocking dialog; a dialog fades it in to half its strength.
inline constexpr glm::vec4 kDim = Hex(0x1e120a, 0.0f);
}  // namespace palette

}  // namespace theme
