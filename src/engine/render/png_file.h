#pragma once
// Reading and writing PNG pictures. In memory, colours are premultiplied by alpha; in the file they are straight.
#include <filesystem>
#include <optional>

#include "engine/render/image.h"

namespace engine {

// Null when the file is missing or not a picture SDL_image can read.
std::optional<Image> LoadPng(const std::filesystem::path& path);

// Writes the picture as 8-bit RGBA. False when the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace engine
