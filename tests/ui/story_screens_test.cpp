// Pictures of the story's modals at the small and the wide screen, in a Latin, an Arabic and a Devanagari
// language: a caption with its line typed out, and the first two slides. Every text keeps inside its box.
#include <gtest/gtest.h>

#include <string>

#include "core/locale/locale_monitor.h"
#include "engine/ui/label.h"
#include "story_screen.h"
#include "ui/story/captions_modal.h"

namespace {

// Every line of the text is inside the label's box at the screen's scale.
void ExpectFits(const engine::Object& part) {
    engine::Label* label = part.Get<engine::Label>();
    ASSERT_NE(label, nullptr) << part.Name();
    const float designHeight = part.transform().Rect().size.y;
    const float pixelsPerUnit = StoryScreen::OnScreen(part).size.y / designHeight;
    EXPECT_TRUE(label->Layout(pixelsPerUnit).fits) << part.Name() << ": " << label->text;
}

struct Look {
    glm::ivec2 screen;
    const char* language;
};

std::string Named(const Look& look, const char* what) {
    return std::string(what) + "-" + look.language + "-" + std::to_string(look.screen.x) + "x" +
           std::to_string(look.screen.y);
}

TEST(StoryScreens, ACaptionAndTwoSlidesFitTheirBoxesInEveryScript) {
    for (const Look& look : {Look{{1140, 640}, "en"}, Look{{1920, 1080}, "en"}, Look{{2400, 1080}, "en"},
                             Look{{1024, 768}, "en"}, Look{{1140, 640}, "ar"}, Look{{2400, 1080}, "hi"}}) {
        SCOPED_TRACE(Named(look, "story"));
        StoryScreen screen(look.screen);
        LocaleMonitor::Instance()->UpdateCurrLang(look.language);

        screen.Modals().OpenCaptionsModal("MultipleOrders");
        screen.Seconds(0.7);
        screen.Tap("CaptionsModal", "Next");  // the whole first line at once
        screen.Seconds(0.5);
        ExpectFits(screen.Part("CaptionsModal", "Stage/Caption/Dialog"));
        ExpectFits(screen.Part("CaptionsModal", "Stage/Caption/Header/Name"));
        if (!screen.Shot(Named(look, "caption"))) GTEST_SKIP() << "no drawing context here";
        screen.Modals().CloseModalByName("CaptionsModal");
        screen.Seconds(1.0);

        screen.Modals().OpenCutSceneModal();
        screen.Seconds(0.5);
        ExpectFits(screen.Part("CutsceneModal", "Dialogues/Dialogue 0/Line"));
        ExpectFits(screen.Part("CutsceneModal", "Next/Label"));
        ExpectFits(screen.Part("CutsceneModal", "Skip/Label"));
        screen.Shot(Named(look, "slide1"));
        screen.Tap("CutsceneModal", "Next");
        screen.Seconds(0.5);
        ExpectFits(screen.Part("CutsceneModal", "Dialogues/Dialogue 1/Line"));
        screen.Shot(Named(look, "slide2"));
    }
}

}  // namespace
