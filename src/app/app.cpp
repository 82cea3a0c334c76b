/*
 * Runs the world one frame at a time. The constructor prepares the host, the screen size and the
 * engine systems; Frame then feeds platform events to the input, polls the embedded router if
 * there is one, steps the world and presents the picture. Events are read even while the world is
 * paused, since a Foreground event is what wakes it.
 */
#include "app/app.h"

#include <spdlog/spdlog.h>

#include "core/atlas/sprite_atlas_monitor.h"
#include "engine/audio/audio_system.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_render_system.h"
#include "platform/preferences.h"
#include "router/router.h"
#include "router/router_options.h"
#include "scenes/scene_names.h"
#include "scenes/scenes.h"

namespace app {

namespace {
constexpr const char* kLoopback = "127.0.0.1";
}

App::App(AppParts parts) : parts_(std::move(parts)) {
    // Must come before SetHost: it may point the host's settings at this App's own copy, and the
    // world has to be given that pointer.
    if (parts_.startGame) StartEmbeddedRouter();
    world_.SetHost(parts_.host);
    world_.SetDrawing(parts_.draw);
    world_.input().SetScreenSize(parts_.window.PixelSize());
    world_.GetSystem<engine::AudioSystem>().Open({parts_.host.assetFolder.string(), true});
    world_.GetSystem<engine::EventSystem>();
    world_.GetSystem<engine::LayoutSystem>();
    world_.GetSystem<engine::TweenSystem>();
    world_.GetSystem<engine::RenderSystem>();
    world_.GetSystem<engine::UiRenderSystem>();
    SpriteAtlasMonitor::Instance();  // answers the renderer's atlas requests from the first frame
    if (parts_.startGame) {
        scenes::RegisterScenes(world_);
        world_.LoadSceneNow(scenes::kLoadingScene);
    }
}

// Defined here, where router::Router is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
App::~App() = default;

void App::StartEmbeddedRouter() {
    // With no settings, or with a router host already set, nothing changes and router_ stays null.
    if (!parts_.host.settings || !parts_.host.settings->routerHost.empty()) return;
    router_ = std::make_unique<router::Router>(router::EmbeddedRouterOptions(parts_.host.assetFolder), parts_.clock);
    // Only a copy is changed, so the caller's settings keep their empty host and a later App built
    // from them starts a router again.
    settings_ = *parts_.host.settings;
    settings_.routerHost = kLoopback;
    settings_.routerPort = router_->Port();
    settings_.routerAltPort = router_->Port();
    parts_.host.settings = &settings_;
    spdlog::info("no router set: the game serves itself on port {}", router_->Port());
}

void App::Handle(const platform::Event& e) {
    engine::Input& in = world_.input();
    using T = platform::EventType;
    switch (e.type) {
        case T::FingerDown: in.FingerDown(e.finger, e.position); break;
        case T::FingerMove: in.FingerMove(e.finger, e.position); break;
        case T::FingerUp: in.FingerUp(e.finger, e.position); break;
        case T::FingerCancel: in.FingerCancel(e.finger); break;
        case T::MouseDown:
            if (e.button == platform::MouseButton::Left) in.MouseDown(e.position);
            break;
        case T::MouseMove: in.MouseMove(e.position); break;
        case T::MouseUp:
            if (e.button == platform::MouseButton::Left) in.MouseUp(e.position);
            break;
        case T::Wheel: in.Wheel(e.wheel, e.position); break;
        case T::Back: in.BackKey(); break;
        case T::Resized: in.SetScreenSize(e.size); break;
        case T::Background:
            // Touches are dropped before the pause, and the preferences are saved after it so that
            // what the game stores on pausing is written too.
            in.CancelAll();
            world_.SetPaused(true);  // the game saves what it keeps here
            if (parts_.host.preferences) parts_.host.preferences->Save();
            break;
        case T::Foreground: world_.SetPaused(false); break;
        case T::Quit: quit_ = true; break;
    }
}

void App::Frame() {
    for (const platform::Event& e : parts_.input.PollEvents()) Handle(e);
    // A quit or a trip to the background takes effect before the step: this frame neither polls
    // the router, steps nor draws.
    if (quit_ || world_.Paused()) return;
    world_.input().SetScreenSize(parts_.window.PixelSize());
    if (router_) router_->Poll();
    world_.Step(parts_.clock.Seconds());
    if (parts_.draw) parts_.window.Present();
}

int App::Run() {
    while (!quit_) Frame();
    return 0;
}

}  // namespace app
