#pragma once
// The game on the harness at a chosen screen size with the story's modals: a grass field under the interface
// canvas, the back key, the modal layer, the foundation's and the story's templates, the atlases loaded by tag as
// the game loads them, and a new player on the shipped configuration. A restart builds it all again on the same
// data folder. Pictures go to the folder VM_SHOTS names, else the test's temporary folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/harness.h"
#include "config/config_monitor.h"
#include "core/atlas/sprite_atlas_monitor.h"
#include "core/modals/modal_layer_template.h"
#include "core/modals/modal_monitor.h"
#include "core/modals/modal_templates.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/back_btn_handler.h"
#include "core/ui/scale_adjuster.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_monitor.h"
#include "support/screen_shots.h"
#include "ui/story/story_templates.h"

class StoryScreen {
public:
    static constexpr const char* kScene = "MergeBoardScene";

    explicit StoryScreen(glm::ivec2 screen = {1140, 640})
        : screen_(screen),
          harness_({Folder("data-" + std::to_string(screen.x) + "x" + std::to_string(screen.y)), {}, screen}) {
        Start();
    }

    void Restart() {
        harness_.Restart();
        Start();
    }

    app::Harness& Game() { return harness_; }
    ModalMonitor& Modals() { return *ModalMonitor::Instance(); }
    UserData& User() { return *UserMonitor::Instance()->userData; }
    engine::AtlasRegistry& Atlases() { return harness_.World().GetSystem<engine::RenderSystem>().Atlases(); }
    void Seconds(double seconds) { harness_.Advance(seconds); }

    // A part of a modal by its path below the modal's root ("Stage/Caption/Dialog"); the root for "".
    engine::Object& Part(std::string_view modal, std::string_view path) {
        engine::Object* root = harness_.World().FindByName(std::string(modal) + "(Clone)");
        engine::Object* part = root && !path.empty() ? root->Find(path) : root;
        if (!part) throw std::runtime_error("no " + std::string(path) + " in " + std::string(modal));
        return *part;
    }
    template <class T>
    T& Get(std::string_view modal, std::string_view path = {}) {
        T* component = Part(modal, path).Get<T>();
        if (!component) throw std::runtime_error("no such component at " + std::string(path));
        return *component;
    }
    std::string Text(std::string_view modal, std::string_view path) { return Get<engine::Label>(modal, path).text; }
    // The part's rectangle on the screen, in pixels from the lower left.
    static engine::RectArea OnScreen(const engine::Object& o) {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        const glm::vec2 lo = glm::min(glm::vec2(a), glm::vec2(b));
        return {lo, glm::abs(glm::vec2(b - a))};
    }
    void Tap(std::string_view modal, std::string_view path) { harness_.Tap(OnScreen(Part(modal, path)).Center()); }

    // How often an analytics event has been logged in this run.
    int Logged(std::string_view name) {
        std::ifstream in(harness_.Analytics().Path());
        const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string quoted = "\"" + std::string(name) + "\"";
        int count = 0;
        for (auto at = all.find(quoted); at != std::string::npos; at = all.find(quoted, at + 1)) ++count;
        return count;
    }

    bool Shot(const std::string& name) { return testing_support::WriteShot(harness_, "story-shots", name); }

private:
    static std::filesystem::path Folder(const std::string& name) {
        return testing_support::FreshTestFolder("story", name);
    }

    void Start() {
        engine::World& world = harness_.World();
        harness_.Device().screenSize = screen_;
        SpriteAtlasMonitor::Instance()->Initialise();
        RegisterModalTemplates();
        RegisterStoryTemplates();
        UserMonitor& monitor = *UserMonitor::Instance();
        ConfigMonitor& configs = *ConfigMonitor::Instance();
        monitor.levelConfig = configs.GetXpLevelConfig();
        monitor.userData = std::make_unique<UserData>(configs.GetTasksConfig(), configs.GetCommonInfoConfig());
        AnalyticsEventManager::Instance()->Initialize();
        world.RegisterScene(kScene, [](engine::World& w) { BuildScene(w); });
        world.LoadSceneNow(kScene);
        harness_.Frames(2);
    }

    static void BuildScene(engine::World& world) {
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.SetTag(ScaleAdjuster::kCanvasTag);
        canvas.Add<engine::Canvas>();
        theme::Fill(canvas, "Field").Add<engine::UiImage>().color = theme::palette::kGrass;
        canvas.Add<BackBtnHandler>();
        BuildModalLayer(world);
    }

    glm::ivec2 screen_;
    app::Harness harness_;
};
