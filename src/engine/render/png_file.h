#pragma once
// Reading and writing PNG pictures. In memory, colours are premultiplied by alpha; in the file they are straight.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/render/image.h"

namespace engine {

// Null when the file is missing or not a picture SDL_image can read.
std::optional<Image> LoadPng(const std::filesystem::path& path);

// Decodes the file and hands its premultiplied RGBA pixels to `use` while they are alive, with no copy of its own:
// rows top first, `pitch` bytes apart. False, with the reason logged, when it cannot be read.
bool ReadPng(const std::filesystem::path& path,
             const std::function<void(int width, int height, const std::uint8_t* pixels, int pitch)>& use);

// Writes the picture as 8-bit RGBA. False when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
