/*
 * Counts GPU memory from the moment a texture is constructed, while the pixels usually travel
 * later. FromImage and Following only store a picture; Prepare sends it, once for a pending
 * picture and again after a version change for a followed one. LoadToGpu uploads inside the PNG
 * reader's callback instead, so it needs a current GL context when called, and Adopt wraps a GL
 * name that already exists. The uploads meet in the five-argument Upload, which allocates storage
 * the first time and overwrites level 0 afterwards.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "engine/render/gl.h"
#include "engine/render/png_file.h"

namespace engine {
namespace {

// Level 0 plus one level per halving of the longer side: 256x64 goes 256, 128 and so on down to 1,
// which makes 9 levels.
int MipLevels(int width, int height, bool mipmaps) {
    int levels = 1;
    for (int side = std::max(width, height); mipmaps && side > 1; side /= 2) ++levels;
    return levels;
}

// Sums four bytes per pixel over the levels; a side that has reached 1 stays there while the other
// goes on halving. 4x2 takes 32 + 8 + 4 = 44 bytes with mipmaps and 32 without.
size_t GpuBytes(int width, int height, bool mipmaps) {
    size_t total = 0;
    int w = width;
    int h = height;
    while (true) {
        total += static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        if (!mipmaps || (w == 1 && h == 1)) break;
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    return total;
}

}  // namespace

std::atomic<size_t> Texture::liveBytes_{0};
std::atomic<size_t> Texture::liveCount_{0};

Texture::Texture(int width, int height, TextureOptions options)
    : width_(width), height_(height), options_(options), bytes_(GpuBytes(width, height, options.mipmaps)) {
    // The destructor subtracts this same bytes_, so it must not change during the texture's life.
    liveBytes_ += bytes_;
    ++liveCount_;
}

Texture::~Texture() {
    liveBytes_ -= bytes_;
    --liveCount_;
    // Without a current context the name went with its context.
    if (name_ != 0 && SDL_GL_GetCurrentContext() != nullptr) glDeleteTextures(1, &name_);
}

std::shared_ptr<Texture> Texture::FromImage(Image image, TextureOptions options) {
    std::shared_ptr<Texture> t(new Texture(image.width, image.height, options));
    t->pending_ = std::make_unique<Image>(std::move(image));
    return t;
}

std::shared_ptr<Texture> Texture::Following(std::shared_ptr<const Image> image, TextureOptions options) {
    std::shared_ptr<Texture> t(new Texture(image->width, image->height, options));
    t->followed_ = std::move(image);
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& png, TextureOptions options) {
    auto image = LoadPng(png);
    if (!image) return nullptr;
    return FromImage(std::move(*image), options);
}

std::shared_ptr<Texture> Texture::LoadToGpu(const std::filesystem::path& png, TextureOptions options) {
    std::shared_ptr<Texture> t;
    const bool read = ReadPng(png, [&](int width, int height, const std::uint8_t* pixels, int pitch) {
        t.reset(new Texture(width, height, options));
        t->Upload(width, height, pixels, pitch, false);
    });
    if (!read || !t) return nullptr;
    // The smaller levels are drawn once the decoded file is gone.
    t->BuildMipmaps();
    return t;
}

// The texture takes over the name and deletes it when destroyed. With no picture pending or
// followed, Ready is true at once.
std::shared_ptr<Texture> Texture::Adopt(unsigned glName, int width, int height) {
    std::shared_ptr<Texture> t(new Texture(width, height, TextureOptions{.mipmaps = false, .smooth = true}));
    t->name_ = glName;
    return t;
}

unsigned Texture::Prepare() const {
    if (Ready()) return name_;
    if (pending_) {
        Upload(*pending_);
        pending_.reset();
    } else {
        Upload(*followed_);
        // Recorded even when Upload refused a changed size, so the error is logged once per
        // version and not at each draw.
        uploadedVersion_ = followed_->version;
    }
    return name_;
}

bool Texture::Ready() const {
    // The name is tested too, because a picture never sent may have a version equal to the initial
    // uploadedVersion_ of 0.
    return !pending_ && !(followed_ && (name_ == 0 || followed_->version != uploadedVersion_));
}

void Texture::Upload(const Image& image) const {
    Upload(image.width, image.height, image.pixels.data(), image.width * 4, true);
}

void Texture::BuildMipmaps() const {
    if (!options_.mipmaps || name_ == 0) return;
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Upload(int width, int height, const std::uint8_t* pixels, int pitch, bool mipmaps) const {
    bool fresh = name_ == 0;
    if (fresh) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (width != width_ || height != height_) {
        spdlog::error("A followed picture changed its size from {}x{} to {}x{}; keeping the old pixels", width_,
                      height_, width, height);
        return;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL wants the row length in pixels: a picture 100 wide with a pitch of 416 bytes has rows of
    // 104.
    if (pitch != width * 4) glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
    if (fresh) {
        // Storage for every level at once: a driver that is given level 0 alone makes the whole chain anew at the
        // first mipmaps, holding both for a while.
        glTexStorage2D(GL_TEXTURE_2D, MipLevels(width_, height_, options_.mipmaps), GL_RGBA8, width_, height_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        GLint mag = options_.smooth ? GL_LINEAR : GL_NEAREST;
        GLint min = options_.mipmaps ? (options_.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    // Row length is state of the context, so leaving it set would skew later uploads of tightly
    // packed pictures.
    if (pitch != width * 4) glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (mipmaps) BuildMipmaps();
}

}  // namespace engine
