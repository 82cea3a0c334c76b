/*
 * Opens SDL windows, mostly hidden, and checks drawing, the frame cap, the failure without a
 * display and the turning of SDL events into the game's own. Input tests push events by hand into
 * the SDL queue and read them back through PollEvents. The input object keeps state between polls:
 * which fingers are down, and whether the game is in front, in the background or quitting. In the
 * background PollEvents blocks until something ends the wait, so the tests of that wait act from a
 * second thread.
 */
#include "platform/desktop/desktop_window.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/desktop_input.h"
#include "platform/files.h"
#include "platform/startup_error.h"
#include "temp_folder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TempFolder;

// A 2x2 opaque PNG.
const std::uint8_t kIcon[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
                              0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
                              0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
                              0xdf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x2d, 0xee, 0x05, 0xfd, 0x8b, 0x3f, 0x6e,
                              0x84, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// The 320 by 480 size is the base for the pixel positions expected in the input tests.
WindowOptions Hidden() {
    WindowOptions options;
    options.hidden = true;
    options.size = {320, 480};
    return options;
}

std::vector<EventType> Types(const std::vector<Event>& events) {
    std::vector<EventType> types;
    for (const Event& event : events) types.push_back(event.type);
    return types;
}

void PushWindowEvent(const DesktopWindow& window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window.Id();
    event.window.event = what;
    SDL_PushEvent(&event);
}

// x and y are SDL's fractions of the window, from 0 to 1 and measured from the top left.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    SDL_PushEvent(&event);
}

// Adds user and system time of the whole process, so work on other threads counts too.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(DesktopWindow, OpensAnOpenGlEs3ContextThatDrawsAndPresents) {
    DesktopWindow window(Hidden());
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_THAT(version, HasSubstr("OpenGL ES 3"));
    EXPECT_EQ(window.PixelSize(), glm::ivec2(320, 480));

    glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::uint8_t pixel[4] = {};
    glReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // Reads one pixel back from the cleared buffer: a full green channel and an empty red one show
    // that the clear arrived.
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[0], 0);
    GLint stencil = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_GE(stencil, 8);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    TempFolder folder;
    ASSERT_TRUE(ReplaceFile(folder / "icon.png", std::span(kIcon)));
    EXPECT_TRUE(window.SetIcon(folder / "icon.png"));
    EXPECT_FALSE(window.SetIcon(folder / "missing.png"));
    window.SetTitle("Vellamoor test");
}

TEST(DesktopWindow, NoDisplayGivesOneClearLine) {
    const auto saved = [](const char* name) {
        return std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt;
    };
    const auto driver = saved("SDL_VIDEODRIVER"), display = saved("DISPLAY"), wayland = saved("WAYLAND_DISPLAY");
    // SDL_VIDEODRIVER goes as well, since it could name a driver that needs no display.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string message;
    try {
        DesktopWindow window(WindowOptions{});
    } catch (const StartupError& error) {
        message = error.what();
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    restore("SDL_VIDEODRIVER", driver);
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);
    EXPECT_EQ(message, "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

TEST(DesktopWindow, TheFrameCapHoldsFramesBackWhereVsyncDoesNot) {
    WindowOptions options = Hidden();
    options.vsync = false;
    options.maxFramesPerSecond = 50.0;
    DesktopWindow window(options);
    // The first frame has none before it to wait for, so it stays outside the timing. Ten more at
    // 50 a second take 20 ms each, 200 ms in all; the limit of 190 leaves some slack.
    window.Present();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) window.Present();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(190));
}

class DesktopInputTest : public ::testing::Test {
protected:
    // Polls once to drop the events that opening the window caused, so each test sees only its
    // own.
    DesktopInputTest() : window_(Hidden()), input_(window_) { input_.PollEvents(); }

    // Declared before input_, which is built from it and must be destroyed first.
    DesktopWindow window_;
    DesktopInput input_;
};

TEST_F(DesktopInputTest, TouchesComeInPixelsFromTheBottomLeftNumberedFromOne) {
    // SDL counts y from the top and the game from the bottom: 0.5, 0.25 becomes 160 and (1 - 0.25)
    // * 480 = 360. Finger ids such as 7011 are replaced by small numbers from 1 up.
    PushFinger(SDL_FINGERDOWN, 7011, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 7012, 0.0f, 1.0f);
    PushFinger(SDL_FINGERMOTION, 7011, 0.75f, 0.5f);
    PushFinger(SDL_FINGERUP, 7011, 0.75f, 0.5f);
    PushFinger(SDL_FINGERMOTION, 99, 0.1f, 0.1f);  // never went down here
    PushFinger(SDL_FINGERDOWN, 7013, 1.0f, 0.0f);  // takes the number the first touch left
    SDL_Event fromTouch{};
    // SDL also makes mouse events out of touches and marks them with SDL_TOUCH_MOUSEID; if they
    // were not dropped, one touch would come in twice.
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&fromTouch);

    const auto events = input_.PollEvents();
    ASSERT_THAT(Types(events), ElementsAre(EventType::FingerDown, EventType::FingerDown, EventType::FingerMove,
                                           EventType::FingerUp, EventType::FingerDown));
    EXPECT_EQ(events[0].finger, 1);
    EXPECT_EQ(events[0].position, glm::vec2(160.0f, 360.0f));
    EXPECT_EQ(events[1].finger, 2);
    EXPECT_EQ(events[1].position, glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(events[2].finger, 1);
    EXPECT_EQ(events[2].position, glm::vec2(240.0f, 240.0f));
    EXPECT_EQ(events[3].finger, 1);
    EXPECT_EQ(events[4].finger, 1);
    EXPECT_EQ(events[4].position, glm::vec2(320.0f, 480.0f));

    // Touches still down when the game goes to the background are cancelled first.
    PushWindowEvent(window_, SDL_WINDOWEVENT_MINIMIZED);
    const auto away = input_.PollEvents();
    ASSERT_THAT(Types(away), ElementsAre(EventType::FingerCancel, EventType::FingerCancel, EventType::Background));
    // The order of the two cancels is left open; fingers 1 and 2 add up to 3 either way.
    EXPECT_EQ(away[0].finger + away[1].finger, 3);
}

TEST_F(DesktopInputTest, MouseWheelAndEscapeKey) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = window_.Id();
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    down.button.y = 40;
    SDL_PushEvent(&down);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports its movement the other way round, so 1.5 must come out as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    wheel.wheel.mouseX = 5;
    wheel.wheel.mouseY = 6;
    SDL_PushEvent(&wheel);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    // A key held down repeats; the repeat must not give a second Back.
    escape.key.repeat = 1;
    SDL_PushEvent(&escape);

    const auto events = input_.PollEvents();
    ASSERT_THAT(Types(events), ElementsAre(EventType::MouseDown, EventType::Wheel, EventType::Back));
    EXPECT_EQ(events[0].button, MouseButton::Left);
    EXPECT_EQ(events[0].position, glm::vec2(30.0f, 440.0f));
    EXPECT_EQ(events[1].wheel, -1.5f);
    EXPECT_EQ(events[1].position, glm::vec2(5.0f, 474.0f));
}

TEST_F(DesktopInputTest, TheBackgroundWaitsWithoutCpuUntilTheWindowIsRestored) {
    PushWindowEvent(window_, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(Types(input_.PollEvents()).empty()) << "losing the focus is not going to the background";

    PushWindowEvent(window_, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(Types(input_.PollEvents()), ElementsAre(EventType::Background));

    constexpr auto kAway = std::chrono::milliseconds(400);
    // PollEvents blocks this thread, so the restore has to be pushed from another one.
    std::thread restorer([this, kAway] {
        std::this_thread::sleep_for(kAway);
        PushWindowEvent(window_, SDL_WINDOWEVENT_RESTORED);
    });
    const double cpuBefore = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const auto events = input_.PollEvents();
    const auto waited = std::chrono::steady_clock::now() - start;
    const double cpu = CpuSeconds() - cpuBefore;
    restorer.join();

    EXPECT_THAT(Types(events), ElementsAre(EventType::Foreground));
    EXPECT_GE(waited, kAway - std::chrono::milliseconds(20));
    // The wait may use a tenth of its length in processor time, about 40 ms for 400; a loop that
    // kept polling would go far over.
    EXPECT_LT(cpu, 0.1 * std::chrono::duration<double>(waited).count()) << "cpu seconds while in the background";
    RecordProperty("background_cpu_ms", static_cast<int>(cpu * 1000));
}

TEST_F(DesktopInputTest, ClosingGoesToTheBackgroundFirstAndQuitsOnce) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A repeated SDL_QUIT must not give a second pair of events.
    SDL_PushEvent(&quit);
    EXPECT_THAT(Types(input_.PollEvents()), ElementsAre(EventType::Background, EventType::Quit));
    EXPECT_TRUE(input_.PollEvents().empty()) << "after the quit nothing more comes, and nothing waits";
}

TEST_F(DesktopInputTest, ASignalWhileInTheBackgroundEndsTheWaitWithAQuit) {
    PushWindowEvent(window_, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(Types(input_.PollEvents()), ElementsAre(EventType::Background));
    std::thread signaller([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The signal comes while the main thread is blocked. Background was already reported, so
        // Quit comes alone.
        kill(getpid(), SIGTERM);
    });
    const auto events = input_.PollEvents();
    signaller.join();
    EXPECT_THAT(Types(events), ElementsAre(EventType::Quit));
}

TEST_F(DesktopInputTest, SigintInFrontGoesToTheBackgroundAndQuits) {
    // The default action of SIGINT would end the test program, so a handler has to be in place by
    // now. In front, the background event still comes before the quit.
    raise(SIGINT);
    EXPECT_THAT(Types(input_.PollEvents()), ElementsAre(EventType::Background, EventType::Quit));
}

}  // namespace
}  // namespace platform
