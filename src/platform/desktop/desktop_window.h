#pragma once
// A resizable window on the computer's display with an OpenGL ES 3.0 context made current on the calling thread.
// Present waits for vsync where the display gives it and holds to a frame cap where it does not.
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/window.h"

namespace platform {

class DesktopWindow : public Window {
public:
    // Throws StartupError with a one-line reason when there is no display or no OpenGL ES 3.0.
    explicit DesktopWindow(const WindowOptions& options);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    glm::ivec2 PixelSize() const override;
    void Present() override;
    void SetTitle(std::string_view title) override;
    bool SetIcon(const std::filesystem::path& png) override;

    // The system's id of this window, which its events carry.
    std::uint32_t Id() const;

    // Drawable pixels per screen point on each axis (above 1 on a high-density display).
    glm::vec2 PixelsPerPoint() const;

    bool HasVsync() const { return vsync_; }
    double MaxFramesPerSecond() const { return maxFramesPerSecond_; }

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    bool vsync_ = false;
    double maxFramesPerSecond_ = 0.0;
    std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace platform
