#pragma once
// A hidden window with an OpenGL ES 3.0 context, made current, for drawing with no display: tests, tools and
// the benchmarks. Works with SDL_VIDEODRIVER=offscreen and under Xvfb.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class OffscreenContext {
public:
    // Null, with the reason in `error`, when there is no such drawing here.
    static std::unique_ptr<OffscreenContext> Create(glm::ivec2 size, std::string* error = nullptr);
    // One small context for the whole program, made current, made on first use and kept to the end: contexts
    // are costly, and textures belong to the context that first drew them. Null, with the reason, when there
    // is no such drawing here.
    static OffscreenContext* Shared(std::string* error = nullptr);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    glm::ivec2 Size() const { return size_; }
    void MakeCurrent();
    // Ends the frame on the hidden window's own surface.
    void Present();
    // Whether presenting waits for the display; asks for it off and reports what the driver gave.
    bool SetVsync(bool on);

private:
    OffscreenContext() = default;
    struct Parts;
    std::unique_ptr<Parts> parts_;
    glm::ivec2 size_{0, 0};
};

}  // namespace engine
