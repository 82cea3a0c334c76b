/*
 * Opens a window through SDL with an OpenGL ES context and paces the frames. The constructor keeps
 * a fixed order: hints, choice of driver, video subsystem, context attributes, window, context,
 * and then vsync and the frame cap, which need what came before. A failure to open the window or
 * the context undoes the earlier steps and throws StartupError. Afterwards Present swaps the
 * buffers and sleeps out whatever the cap still asks for.
 */
#include "platform/desktop/desktop_window.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include "platform/desktop/loaded_libraries.h"
#include "platform/startup_error.h"

namespace platform {

namespace {

constexpr int kGlMajor = 3;
constexpr int kGlMinor = 0;
constexpr int kStencilBits = 8;  // masks draw through the stencil buffer
constexpr int kFallbackRefreshHz = 60;
// The cap sits this much above the refresh rate, so that frames that vsync holds back are never held again.
constexpr double kFrameCapHeadroom = 1.05;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Picks the video driver for the display the environment names, so that SDL neither tries the others (some print
// to the terminal when they fail) nor falls back to drawing nowhere. A driver chosen in SDL_VIDEODRIVER is kept.
// Throws when there is no display and the window is not a hidden one.
void ChooseVideoDriver(bool hidden) {
    if (!Environment("SDL_VIDEODRIVER").empty()) return;
    const bool x11 = !Environment("DISPLAY").empty();
    const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
    // With both displays named, the choice is left to SDL.
    if (x11 && wayland) return;
    if (x11) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    } else if (wayland) {
        const std::string socket = Environment("WAYLAND_DISPLAY");
        // A Wayland socket name without a leading slash is looked up in XDG_RUNTIME_DIR, so
        // without that folder it leads nowhere. The name is not empty here, so front() has a
        // character to read.
        if (socket.front() != '/' && Environment("XDG_RUNTIME_DIR").empty()) {
            throw StartupError("cannot open a window on the display '" + socket + "': XDG_RUNTIME_DIR is not set");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    } else if (hidden) {
        // The offscreen driver needs no display, so a hidden window can open where neither
        // variable is set.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        throw StartupError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
}

}  // namespace

struct DesktopWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

DesktopWindow::DesktopWindow(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
    // EGL on X11 too, as on a phone; raw touches and raw mouse, neither made from the other; the screen may sleep
    // unless the game keeps it awake.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());

    ChooseVideoDriver(options.hidden);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string display =
            Environment("DISPLAY").empty() ? Environment("WAYLAND_DISPLAY") : Environment("DISPLAY");
        throw StartupError("cannot open a window on the display '" + display + "': " + SDL_GetError());
    }

    // SDL reads these when it makes the window and the context, so they have to be set first; the
    // bit sizes are minimums.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    handles_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.size.x, options.size.y, flags);
    // The destructor does not run when a constructor throws, so each failure from here on undoes
    // the earlier steps by hand.
    if (!handles_->window) {
        // The reason is copied first, as the clean-up calls may change SDL's error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("cannot open a window: " + reason);
    }
    handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(handles_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("cannot draw: no OpenGL ES 3.0 (" + reason + ")");
    }
    SDL_GL_MakeCurrent(handles_->window, handles_->context);
    PinLoadedLibraries();
    spdlog::info("drawing with {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // True only when the swap interval was accepted, so HasVsync tells what was granted and not
    // what was asked for.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);

    // A negative option asks for a cap taken from the display's refresh rate, 0 turns the cap off,
    // and a positive one is used as it is.
    if (options.maxFramesPerSecond >= 0.0) {
        maxFramesPerSecond_ = options.maxFramesPerSecond;
    } else {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(handles_->window);
        const int refresh = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                                ? mode.refresh_rate
                                : kFallbackRefreshHz;
        // At 60 Hz the cap is 63 frames a second, a wait of about 15.9 ms, which is over before
        // the 16.7 ms of vsync.
        maxFramesPerSecond_ = refresh * kFrameCapHeadroom;
    }

    // The result is ignored: the window opens even without its icon.
    if (!options.icon.empty()) SetIcon(options.icon);
}

DesktopWindow::~DesktopWindow() {
    // The context goes before its window, and the subsystem last, to match the one
    // SDL_InitSubSystem call.
    SDL_GL_DeleteContext(handles_->context);
    SDL_DestroyWindow(handles_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 DesktopWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(handles_->window, &size.x, &size.y);
    return size;
}

// A window of 1280x720 points with a drawable of 2560x1440 pixels gives (2, 2). A size of 0 on
// either axis gives 1 on both rather than a division by zero.
glm::vec2 DesktopWindow::PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(handles_->window, &points.x, &points.y);
    const glm::ivec2 pixels = PixelSize();
    if (points.x <= 0 || points.y <= 0) return glm::vec2(1.0f);
    return glm::vec2(pixels) / glm::vec2(points);
}

std::uint32_t DesktopWindow::Id() const {
    return SDL_GetWindowID(handles_->window);
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(handles_->window);
    if (maxFramesPerSecond_ > 0.0) {
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / maxFramesPerSecond_));
        // lastPresent_ starts at the clock's epoch, so the first frame normally has nothing to
        // wait for.
        const auto earliest = lastPresent_ + frame;
        if (std::chrono::steady_clock::now() < earliest) std::this_thread::sleep_until(earliest);
    }
    // Taken after the sleep, so the next wait counts from here and a late frame is not made up for
    // by shorter ones.
    lastPresent_ = std::chrono::steady_clock::now();
}

void DesktopWindow::SetTitle(std::string_view title) {
    // SDL needs a terminating null, which a string_view may lack.
    SDL_SetWindowTitle(handles_->window, std::string(title).c_str());
}

bool DesktopWindow::SetIcon(const std::filesystem::path& png) {
    SDL_Surface* picture = IMG_Load(png.c_str());
    if (!picture) {
        spdlog::warn("cannot use {} as the window icon: {}", png.string(), IMG_GetError());
        return false;
    }
    SDL_SetWindowIcon(handles_->window, picture);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(picture);
    return true;
}

}  // namespace platform
