#pragma once
// How a quad is shaded and blended, and how it meets the sprite masks. A change of either starts a new draw call.
#include <cstdint>

namespace engine {

enum class Material : std::uint8_t {
    Normal,    // the picture as it is, blended over what is behind
    Grey,      // desaturated, as for a control that cannot be used
    Additive,  // adds light: sparks, glows and other particles
};

enum class MaskInteraction : std::uint8_t {
    None,           // masks do not matter
    VisibleInside,  // drawn only where a mask of the same scope covers
    VisibleOutside  // drawn only where no mask of the same scope covers
};

}  // namespace engine
