#pragma once
// The game's one window and its OpenGL ES 3.0 drawing surface.
#include <filesystem>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace platform {

struct WindowOptions {
    std::string title = "Vellamoor";
    glm::ivec2 size{1140, 640};  // in screen points; the drawable may have more pixels
    bool hidden = false;         // for the test harness and screenshots: never shown
    bool vsync = true;
    // Frames per second that Present never exceeds; 0 lifts the cap. Unset: a little above the display's
    // refresh rate, so it only acts where vsync does not hold the frames back.
    double maxFramesPerSecond = -1.0;
    std::filesystem::path icon;  // a PNG file; empty for none
};

class Window {
public:
    virtual ~Window() = default;

    // The size of the drawing surface in pixels.
    virtual glm::ivec2 PixelSize() const = 0;

    // Shows the finished frame; waits for the display's refresh or the frame cap.
    virtual void Present() = 0;

    virtual void SetTitle(std::string_view title) = 0;

    // False when the file is not a readable picture; the window keeps its icon then.
    virtual bool SetIcon(const std::filesystem::path& png) = 0;
};

}  // namespace platform
