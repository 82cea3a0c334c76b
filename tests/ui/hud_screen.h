#pragma once
// The game on the harness at a chosen screen size with the HUD on a screen canvas, the modal layer, the back key,
// the interface's and the items' atlases and every modal template, and a player on the shipped configuration.
// Pictures go to the folder VM_SHOTS names, else the test's temporary folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/harness.h"
#include "config/config_monitor.h"
#include "core/modals/modal_layer_template.h"
#include "core/modals/modal_monitor.h"
#include "core/modals/modal_templates.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/time/zr_time.h"
#include "core/ui/back_btn_handler.h"
#include "core/ui/scale_adjuster.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/files.h"
#include "player/user_monitor.h"
#include "support/screen_shots.h"
#include "ui/hud/hud_template.h"
#include "ui/ui_templates.h"

class HudScreen {
public:
    static constexpr const char* kScene = "MergeBoardScene";

    explicit HudScreen(glm::ivec2 screen = {1140, 640})
        : harness_({Folder("data-" + std::to_string(screen.x) + "x" + std::to_string(screen.y)), {}, screen}) {
        engine::World& world = harness_.World();
        for (const char* atlas : {"ui", "items", "buildings", "truck"}) {
            const auto loaded = engine::SpriteAtlas::Load(platform::FindAssetFolder() / "SpriteAtlas/2x" /
                                                          (std::string(atlas) + ".json"));
            EXPECT_TRUE(loaded) << "the built " << atlas << " atlas is needed";
            if (loaded) world.GetSystem<engine::RenderSystem>().Atlases().Register(loaded);
        }
        RegisterModalTemplates();
        RegisterUiTemplates();
        ZRTime::SetServerTime(ZRTime::UnixNanoToUtc(harness_.Clock().UtcNanos()));
        UserMonitor& monitor = *UserMonitor::Instance();
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        monitor.levelConfig = configs.GetXpLevelConfig();
        monitor.userData = std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());
        WaitlistMonitor::Instance()->Resume();  // as the start-up does once the player's data is there
        world.RegisterScene(kScene, [](engine::World& w) { BuildScene(w); });
        world.LoadSceneNow(kScene);
        harness_.Frames(2);
    }

    app::Harness& Game() { return harness_; }
    ModalMonitor& Modals() { return *ModalMonitor::Instance(); }
    UserMonitor& Player() { return *UserMonitor::Instance(); }
    UserData& User() { return *Player().userData; }
    void Seconds(double seconds) { harness_.Advance(seconds); }

    // An object by its path from the named root ("HUD/CoinsHUD/Count"); modals by their clone's name.
    engine::Object& Part(std::string_view root, std::string_view path) {
        engine::Object* top = harness_.World().FindByName(std::string(root));
        if (!top) top = harness_.World().FindByName(std::string(root) + "(Clone)");
        engine::Object* part = top && !path.empty() ? top->Find(path) : top;
        if (!part) throw std::runtime_error("no " + std::string(path) + " in " + std::string(root));
        return *part;
    }
    std::string Text(std::string_view root, std::string_view path) {
        const engine::Label* label = Part(root, path).Get<engine::Label>();
        return label ? label->text : "";
    }
    // The part's rectangle on the screen, in pixels from the lower left.
    static engine::RectArea OnScreen(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        const glm::vec2 lo = glm::min(glm::vec2(a), glm::vec2(b));
        return {lo, glm::abs(glm::vec2(b - a))};
    }
    void Tap(std::string_view root, std::string_view path) { harness_.Tap(OnScreen(Part(root, path)).Center()); }

    bool Shot(const std::string& name) { return testing_support::WriteShot(harness_, "hud-shots", name); }

private:
    static std::filesystem::path Folder(const std::string& name) {
        return testing_support::FreshTestFolder("hud", name);
    }

    // A grass field under the interface canvas, the HUD on it, the back key and the modal layer.
    static void BuildScene(engine::World& world) {
        world.Instantiate([&world]() -> engine::Object& { return Interface(world); });
        BuildModalLayer(world);
    }
    static engine::Object& Interface(engine::World& world) {
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.SetTag(ScaleAdjuster::kCanvasTag);
        canvas.Add<engine::Canvas>();
        theme::Fill(canvas, "Field").Add<engine::UiImage>().color = theme::palette::kGrass;
        canvas.Add<BackBtnHandler>();
        BuildHud(world, canvas);
        return canvas;
    }

    app::Harness harness_;
};
