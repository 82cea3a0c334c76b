#pragma once
// The game on the harness at a chosen screen size, with a scene that has a canvas of its own under the modal
// layer, the back key, the interface atlas and the dialogs' templates. A full-screen button behind everything
// counts the touches that get past the open modals. Pictures go to the folder VM_SHOTS names, else the test's
// temporary folder.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/harness.h"
#include "core/modals/modal_layer_template.h"
#include "core/modals/modal_monitor.h"
#include "core/modals/modal_templates.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "core/ui/back_btn_handler.h"
#include "core/ui/scale_adjuster.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/files.h"
#include "support/screen_shots.h"

class DialogScreen {
public:
    static constexpr const char* kScene = "MergeBoardScene";

    explicit DialogScreen(glm::ivec2 screen)
        : harness_({Folder("data-" + std::to_string(screen.x) + "x" + std::to_string(screen.y)), {}, screen}) {
        engine::World& world = harness_.World();
        const auto atlas = engine::SpriteAtlas::Load(platform::FindAssetFolder() / "SpriteAtlas/2x/ui.json");
        EXPECT_TRUE(atlas) << "the built interface atlas is needed";
        if (atlas) world.GetSystem<engine::RenderSystem>().Atlases().Register(atlas);
        RegisterModalTemplates();
        world.RegisterScene(kScene, [this](engine::World& w) { BuildScene(w); });
        world.LoadSceneNow(kScene);
        harness_.Frames(2);
    }

    app::Harness& Game() { return harness_; }
    ModalMonitor& Modals() { return *ModalMonitor::Instance(); }
    void Seconds(double seconds) { harness_.Advance(seconds); }

    // A part of an open modal by its path below the modal's root ("Panel/Positive"); the root for "".
    engine::Object& Part(std::string_view modal, std::string_view path) {
        engine::Object* root = harness_.World().FindByName(std::string(modal) + "(Clone)");
        engine::Object* part = root && !path.empty() ? root->Find(path) : root;
        if (!part) ADD_FAILURE() << "no " << path << " in " << modal;
        return part ? *part : *root;
    }
    // The part's rectangle on the screen, in pixels from the lower left.
    engine::RectArea OnScreen(const engine::Object& o) const {
        const engine::RectArea r = o.transform().Rect();
        const glm::vec3 a = o.transform().TransformPoint({r.min, 0.0f});
        const glm::vec3 b = o.transform().TransformPoint({r.Max(), 0.0f});
        const glm::vec2 lo = glm::min(glm::vec2(a), glm::vec2(b));
        return {lo, glm::abs(glm::vec2(b - a))};
    }
    void Tap(std::string_view modal, std::string_view path) { harness_.Tap(OnScreen(Part(modal, path)).Center()); }

    // Writes the next frame; false when no drawing context can be had here.
    bool Shot(const std::string& name) { return testing_support::WriteShot(harness_, "dialog-shots", name); }

    int touchesBehind = 0;

private:
    static std::filesystem::path Folder(const std::string& name) {
        return testing_support::FreshTestFolder("dialogs", name);
    }

    // The board's own canvas, a grass field that counts touches, the back key and the modal layer.
    void BuildScene(engine::World& world) {
        engine::Object& canvas = world.CreateObject("Canvas");
        canvas.SetTag(ScaleAdjuster::kCanvasTag);
        canvas.Add<engine::Canvas>();
        engine::Object& field = theme::Fill(canvas, "Field");
        field.Add<engine::UiImage>().color = theme::palette::kGrass;
        const BackBtnHandler& back = canvas.Add<BackBtnHandler>();
        field.Add<engine::Button>().AddListener(back, [this] { ++touchesBehind; });
        BuildModalLayer(world);
    }

    app::Harness harness_;
};
