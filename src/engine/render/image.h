#pragma once
// A picture in memory: 8-bit RGBA rows, top row first, colours premultiplied by alpha.
// The text layer paints glyph pages into one; the renderer uploads it when `version` has moved.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    std::uint64_t version = 0;         // bumped by whoever changes the pixels

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    std::uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
    const std::uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
};

}  // namespace engine
