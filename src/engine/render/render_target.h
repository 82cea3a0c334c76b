#pragma once
// An off-screen picture to draw into: colour and a stencil for masks. Also reads back what was drawn, from a
// target or from the screen, for screenshots and tests.
#include <filesystem>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/image.h"

namespace engine {

class Texture;

class RenderTarget {
public:
    // Needs a current GL context. Valid() is false when the driver refuses the size.
    explicit RenderTarget(glm::ivec2 size);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    bool Valid() const { return framebuffer_ != 0; }
    glm::ivec2 Size() const { return size_; }
    // Its colour as a texture. Its first row is the bottom of the picture, the other way round from images.
    const std::shared_ptr<Texture>& ColorTexture() const { return color_; }

    // Draws from now on go here, until BindScreen.
    void Bind() const;
    static void BindScreen();

    // What was drawn, top row first, premultiplied.
    Image Read() const;
    // The bound framebuffer's pixels (the screen after drawing, before it is presented).
    static Image ReadBound(glm::ivec2 size);
    // Read and SavePng in one.
    bool SavePng(const std::filesystem::path& path) const;

private:
    glm::ivec2 size_;
    unsigned framebuffer_ = 0;
    unsigned depthStencil_ = 0;
    std::shared_ptr<Texture> color_;
};

}  // namespace engine
