/*
 * Converts between straight-alpha files and premultiplied images in memory. ReadPng decodes and
 * premultiplies inside the SDL surface; LoadPng runs it with a callback that copies the rows into
 * an Image, and SavePng divides the alpha out again before writing. Both ways round to 8 bits, so
 * colours of low alpha may not survive a round trip exactly.
 */
#include "engine/render/png_file.h"

#include <algorithm>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>
#include <stb_image_write.h>

namespace engine {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Adding 127 rounds to the nearest: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where plain
// division would give 100.
std::uint8_t Premultiply(std::uint8_t c, std::uint8_t a) {
    return static_cast<std::uint8_t>((c * a + 127) / 255);
}

// Alpha 0 has no colour to recover and would divide by zero. The cap catches colours greater than
// their alpha: 200 at alpha 100 comes to 510 and is held at 255.
std::uint8_t Unpremultiply(std::uint8_t c, std::uint8_t a) {
    if (a == 0) return 0;
    int v = (c * 255 + a / 2) / a;
    return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

}  // namespace

bool ReadPng(const std::filesystem::path& path,
             const std::function<void(int width, int height, const std::uint8_t* pixels, int pitch)>& use) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        spdlog::error("Cannot read the picture {}: {}", path.string(), IMG_GetError());
        return false;
    }
    // A page of an atlas is large: convert only what is not RGBA already, and premultiply where it lies.
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion finishes before reset frees the old surface, so it reads from a live one.
        loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!loaded) {
            spdlog::error("Cannot convert the picture {}: {}", path.string(), SDL_GetError());
            return false;
        }
    }
    SDL_Surface* rgba = loaded.get();
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond width * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            std::uint8_t* p = row + x * 4;
            p[0] = Premultiply(p[0], p[3]);
            p[1] = Premultiply(p[1], p[3]);
            p[2] = Premultiply(p[2], p[3]);
        }
    }
    use(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_UnlockSurface(rgba);
    return true;
}

std::optional<Image> LoadPng(const std::filesystem::path& path) {
    std::optional<Image> image;
    const bool read = ReadPng(path, [&](int width, int height, const std::uint8_t* pixels, int pitch) {
        image.emplace(width, height);
        // Copied row by row to leave out the surface's padding.
        for (int y = 0; y < height; ++y)
            std::copy_n(pixels + static_cast<size_t>(y) * pitch, static_cast<size_t>(width) * 4, image->Row(y));
        image->version = 1;
    });
    if (!read) return std::nullopt;
    return image;
}

bool SavePng(const Image& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<std::uint8_t> straight(image.pixels.size());
    for (size_t i = 0; i < straight.size(); i += 4) {
        std::uint8_t a = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c) straight[i + c] = Unpremultiply(image.pixels[i + c], a);
        straight[i + 3] = a;
    }
    int ok = stbi_write_png(path.c_str(), image.width, image.height, 4, straight.data(), image.width * 4);
    if (!ok) spdlog::error("Cannot write the picture {}", path.string());
    return ok != 0;
}

}  // namespace engine
