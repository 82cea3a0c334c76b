/*
 * Builds an off-screen framebuffer from a colour texture and a depth-stencil buffer, and reads
 * framebuffers back into images. GL delivers rows bottom first while images hold them top first,
 * so ReadBound reverses them; Read and SavePng both go through it. Construction ends with the
 * screen bound, whatever was bound before.
 */
#include "engine/render/render_target.h"

#include <cstring>

#include <SDL2/SDL.h>

#include <spdlog/spdlog.h>

#include "engine/render/gl.h"
#include "engine/render/png_file.h"
#include "engine/render/texture.h"

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size) : size_(size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The null pointer allocates storage without filling it; the contents are undefined until
    // something is drawn or cleared.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps, which this texture has none of, so it could
    // not be sampled without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture is handed to color_, which is why the destructor deletes only the other two
    // objects.
    color_ = Texture::Adopt(texture, size.x, size.y);

    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);

    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        framebuffer_ = fb;
    } else {
        spdlog::error("A render target of {}x{} is not supported", size.x, size.y);
        glDeleteFramebuffers(1, &fb);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    // GL calls need a current context, and at shutdown it may be gone before this object.
    if (SDL_GL_GetCurrentContext() == nullptr) return;
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depthStencil_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void RenderTarget::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::ReadBound(glm::ivec2 size) {
    Image image(size.x, size.y);
    std::vector<std::uint8_t> rows(image.pixels.size());
    // Makes the rows arrive tightly packed, as the stride below assumes, whatever alignment was
    // set earlier.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(size.x) * 4;
    // At a height of 3, image row 0 comes from buffer row 2, and row 2 from row 0.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(image.Row(y), rows.data() + static_cast<size_t>(size.y - 1 - y) * stride, stride);
    image.version = 1;
    return image;
}

Image RenderTarget::Read() const {
    // The binding is put back afterwards, so a read in the middle of drawing does not redirect it.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Bind();
    Image image = ReadBound(size_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return image;
}

bool RenderTarget::SavePng(const std::filesystem::path& path) const {
    // Unqualified, the name would find this member and hide the free function.
    return engine::SavePng(Read(), path);
}

}  // namespace engine
