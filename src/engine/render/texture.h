#pragma once
// A picture on the GPU. It is built on the CPU and goes to the GPU at the first draw, so it can be made (and its
// memory counted) before there is a drawing context. Textures belong to the context current at that first draw.
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/render/image.h"

namespace engine {

struct TextureOptions {
    bool mipmaps = true;  // trilinear filtering, so minified pictures do not shimmer
    bool smooth = true;   // linear filtering; false: nearest texel
};

class Texture {
public:
    // Takes a picture whose colours are premultiplied; the CPU copy is dropped once it is on the GPU.
    static std::shared_ptr<Texture> FromImage(Image image, TextureOptions options = {});
    // Follows a picture that its owner repaints (glyph pages): uploaded again whenever its version has moved.
    static std::shared_ptr<Texture> Following(std::shared_ptr<const Image> image, TextureOptions options = {});
    // Reads a PNG file and premultiplies it. Null when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& png, TextureOptions options = {});
    // The same, sent to the GPU of the current context straight from the decoded file, so that no copy of the
    // pixels outlives the call and none is made besides the decoder's own.
    static std::shared_ptr<Texture> LoadToGpu(const std::filesystem::path& png, TextureOptions options = {});

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const TextureOptions& Options() const { return options_; }
    // GPU memory of this texture, mipmaps included.
    size_t Bytes() const { return bytes_; }

    // GPU memory of every live texture, mipmaps included, and their number.
    static size_t LiveBytes() { return liveBytes_.load(); }
    static size_t LiveCount() { return liveCount_.load(); }

    // Sends the pixels to the GPU when needed and returns the GL name. For the batch and render targets.
    unsigned Prepare() const;
    // Whether Prepare has nothing to send.
    bool Ready() const;

private:
    friend class RenderTarget;
    Texture(int width, int height, TextureOptions options);
    // A texture whose storage a render target made.
    static std::shared_ptr<Texture> Adopt(unsigned glName, int width, int height);
    void Upload(const Image& image) const;
    // Level 0; the smaller levels too unless `mipmaps` is false.
    void Upload(int width, int height, const std::uint8_t* pixels, int pitch, bool mipmaps) const;
    void BuildMipmaps() const;

    int width_ = 0;
    int height_ = 0;
    TextureOptions options_;
    size_t bytes_ = 0;
    mutable unsigned name_ = 0;
    mutable std::unique_ptr<Image> pending_;
    std::shared_ptr<const Image> followed_;
    mutable std::uint64_t uploadedVersion_ = 0;

    static std::atomic<size_t> liveBytes_;
    static std::atomic<size_t> liveCount_;
};

}  // namespace engine
