#pragma once
// A window that draws nowhere, for runs without a display: a fixed pixel size and a count of presented frames.
#include <cstdint>

#include "platform/window.h"

namespace platform {

class HeadlessWindow : public Window {
public:
    explicit HeadlessWindow(glm::ivec2 pixelSize) : size_(pixelSize) {}

    glm::ivec2 PixelSize() const override { return size_; }
    void Present() override { ++frames_; }
    void SetTitle(std::string_view) override {}
    bool SetIcon(const std::filesystem::path&) override { return true; }

    void Resize(glm::ivec2 pixelSize) { size_ = pixelSize; }
    std::uint64_t PresentedFrames() const { return frames_; }

private:
    glm::ivec2 size_;
    std::uint64_t frames_ = 0;
};

}  // namespace platform
