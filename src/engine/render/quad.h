#pragma once
// The one vertex format of the sprite batch, and the quad that everything drawn is made of.
#include <algorithm>
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct Vertex {
    glm::vec2 position;   // world units, or target pixels for screen-space drawing
    glm::vec2 uv;         // texture coordinates; v = 0 is the picture's top row
    std::uint32_t color;  // premultiplied RGBA8, see PackPremultiplied
};

// Corners in the order bottom-left, bottom-right, top-right, top-left of the unturned picture. A triangle is a
// quad whose last two corners coincide.
struct Quad {
    std::array<Vertex, 4> v;
};

// Packs a straight-alpha colour (each channel 0 to 1) into the vertex format: 8 bits a channel, red in the lowest
// byte, colour premultiplied by alpha.
inline std::uint32_t PackPremultiplied(glm::vec4 c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return byte(c.r * a) | (byte(c.g * a) << 8) | (byte(c.b * a) << 16) | (byte(a) << 24);
}

}  // namespace engine
