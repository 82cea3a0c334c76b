// The story's modals as a player meets them: captions tapped through line by line, each scene once, and the
// opening slideshow paged through or skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/zr_player_prefs.h"
#include "engine/ui/canvas.h"
#include "story_screen.h"
#include "support/log_capture.h"
#include "ui/story/captions_modal.h"
#include "ui/story/cutscene_modal.h"
#include "ui/story/cutscene_slides.h"

namespace {

// ModalMonitor looks an open modal up by these names, and StoryScreen::Part adds "(Clone)" to them
// to find the modal's root in the world, so one spelling has to serve both.
constexpr const char* kCaptions = "CaptionsModal";
constexpr const char* kCutscene = "CutsceneModal";
constexpr double kFrame = 1.0 / 60.0;

// Googletest builds a new fixture, and so a new StoryScreen, for each test. The accessors search
// the world again on each call and throw once the modal's object is gone, so call them only while
// the captions exist.
struct Captions : ::testing::Test {
    StoryScreen screen;

    CaptionsModal& Modal() { return screen.Get<CaptionsModal>(kCaptions); }
    std::string Line() { return screen.Text(kCaptions, "Stage/Caption/Dialog"); }
    std::string Name() { return screen.Text(kCaptions, "Stage/Caption/Header/Name"); }
    // The pivot tells the speaker's side, (0, 1) for the left and (1, 1) for the right; the alpha
    // tells whether a fade is running.
    engine::CanvasGroup& Bubble() { return screen.Get<engine::CanvasGroup>(kCaptions, "Stage/Caption"); }
    void TapNext() { screen.Tap(kCaptions, "Next"); }
    // Until the line has typed itself out.
    void Typed() {
        for (int i = 0; i < 600 && !Modal().showNext; ++i) screen.Seconds(kFrame);
        ASSERT_TRUE(Modal().showNext);
    }
    // The scene's lines as the configuration holds them.
    std::vector<CaptionInfo> Lines(const std::string& scene) {
        // Returns a copy; at() throws for a scene the configuration lacks.
        return ConfigMonitor::Instance()->GetCaptionsConfig()->scenes.at(scene).captions;
    }
};

TEST_F(Captions, ASceneStepsLineByLineByTapsThenClosesAndNeverShowsAgain) {
    const std::vector<CaptionInfo> lines = Lines("MultipleOrders");
    ASSERT_EQ(lines.size(), 3u);
    screen.Modals().OpenCaptionsModal("MultipleOrders");
    ASSERT_TRUE(screen.Modals().IsModalOpenByName(kCaptions));
    EXPECT_TRUE(screen.Modals().IsBlockingModalOpen());
    // The scene is marked in the preferences and in the user data as soon as it opens, before any
    // line has been read.
    EXPECT_TRUE(ZRPlayerPrefs::GetBool("MultipleOrders"));
    EXPECT_TRUE(screen.User().captionsShown.contains("MultipleOrders"));

    // The first line types letter by letter; a tap shows the rest at once, the next tap the next line.
    screen.Seconds(0.3 + 0.3 + 0.1);
    ASSERT_TRUE(Modal().typing);
    const std::string part = Line();
    EXPECT_FALSE(part.empty());
    EXPECT_LT(part.size(), lines[0].dialogue->size());
    // rfind with position 0 can match only at the start, so a result of 0 means that the typed
    // part is a prefix of the full line.
    EXPECT_EQ(lines[0].dialogue->rfind(part, 0), 0u) << part;
    EXPECT_EQ(Name(), "Tom");
    EXPECT_EQ(Bubble().transform().Pivot(), glm::vec2(0.0f, 1.0f)) << "Tom speaks from the left";
    TapNext();
    screen.Seconds(kFrame);
    EXPECT_EQ(Line(), *lines[0].dialogue);
    EXPECT_FALSE(Modal().typing);

    // Lily stands in the second place: the bubble goes over to the right and keeps its place on the screen.
    const engine::RectArea before = StoryScreen::OnScreen(Bubble().object());
    TapNext();
    EXPECT_EQ(Line(), "");
    screen.Seconds(0.7);
    EXPECT_EQ(Name(), "Lily");
    EXPECT_EQ(Bubble().transform().Pivot(), glm::vec2(1.0f, 1.0f));
    EXPECT_NEAR(StoryScreen::OnScreen(Bubble().object()).min.x, before.min.x, 1.0f);
    Typed();
    EXPECT_EQ(Line(), *lines[1].dialogue);

    TapNext();
    screen.Seconds(0.7);
    Typed();
    EXPECT_EQ(Line(), *lines[2].dialogue);
    EXPECT_EQ(Name(), "Tom");
    TapNext();
    // Tap throws if the button's object is gone, so this also needs the modal to stay in the world
    // while it closes.
    TapNext();  // during the way out: nothing more
    screen.Seconds(1.0);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    // Closing this scene logs nothing; the same event is expected once for MergeTwo in the next
    // test.
    EXPECT_EQ(screen.Logged("merge_caption_close"), 0);

    screen.Modals().OpenCaptionsModal("MultipleOrders");
    EXPECT_FALSE(screen.Modals().IsModalOpen()) << "a scene shows once";
}

TEST_F(Captions, TheSameSpeakerKeepsTheBubbleAndClosingMergeTwoIsLogged) {
    screen.Modals().OpenCaptionsModal("MergeTwo");
    screen.Seconds(0.7);
    Typed();
    TapNext();
    screen.Seconds(kFrame);
    // Looked at a single frame after the tap, when a fade would still hold the alpha below 1.
    EXPECT_FLOAT_EQ(Bubble().alpha, 1.0f) << "no change of speaker, no fade";
    EXPECT_EQ(Bubble().transform().Pivot(), glm::vec2(0.0f, 1.0f));
    Typed();
    EXPECT_EQ(Line(), *Lines("MergeTwo")[1].dialogue);
    TapNext();
    screen.Seconds(1.0);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    EXPECT_EQ(screen.Logged("merge_caption_close"), 1);
}

TEST_F(Captions, ASceneTheConfigurationLacksIsLoggedAndSkipped) {
    LogCapture log;
    screen.Modals().OpenCaptionsModal("NoSuchScene");
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    // HasKey rather than GetBool: the key must not exist at all, not even as false.
    EXPECT_FALSE(ZRPlayerPrefs::HasKey("NoSuchScene")) << "a later configuration may bring it";
    EXPECT_TRUE(log.Contains("NoSuchScene")) << "the skip is logged";
}

TEST_F(Captions, AShownSceneStaysShownAfterARestartOnceThePreferencesAreWritten) {
    screen.Modals().OpenCaptionsModal("Intro1");
    ASSERT_TRUE(screen.Modals().IsModalOpen());
    // Restart builds a new UserData from the configuration, so the mark has to come back from the
    // preferences written here.
    ZRPlayerPrefs::Flush();
    screen.Restart();
    screen.Modals().OpenCaptionsModal("Intro1");
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    // A scene not shown before still opens, so the refusal above comes from the mark and not from
    // the restart.
    screen.Modals().OpenCaptionsModal("NeedWheat");
    EXPECT_TRUE(screen.Modals().IsModalOpen());
}

TEST_F(Captions, ThePortraitsAtlasIsHeldOnlyWhileTheCaptionsShow) {
    screen.Modals().OpenCaptionsModal("Intro1");
    screen.Seconds(0.7);
    ASSERT_NE(screen.Atlases().Request("portraits"), nullptr);
    // Closes in the middle of the scene, so the atlas must be released without the last line being
    // reached.
    screen.Modals().CloseModal(Modal());
    screen.Seconds(1.0);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    EXPECT_EQ(screen.Atlases().Find("portraits"), nullptr);
}

struct Cutscene : ::testing::Test {
    StoryScreen screen;

    CutsceneModal& Modal() { return screen.Get<CutsceneModal>(kCutscene); }
    // Two images take part in the cross-fade: a tap puts the coming picture in NextImage, and
    // after the fade CurrentImage holds it.
    std::string Front() { return screen.Get<engine::UiImage>(kCutscene, "Slides/CurrentImage").sprite.Path(); }
    std::string Back() { return screen.Get<engine::UiImage>(kCutscene, "Slides/NextImage").sprite.Path(); }
    // Which dialogue objects show.
    std::vector<bool> LinesShown() {
        std::vector<bool> shown;
        // An empty handle counts as hidden but keeps its place, so the positions still match the
        // slide numbers.
        for (const auto& d : Modal().dialogues) shown.push_back(d && d->ActiveSelf());
        return shown;
    }
};

TEST_F(Cutscene, TheSlidesShowInOrderWithTheirLinesAndTheLastNextEndsIt) {
    const std::vector<CutsceneSlide> slides = CutsceneSlides::Read();
    ASSERT_GE(slides.size(), 2u);
    screen.Modals().OpenCutSceneModal();
    ASSERT_TRUE(screen.Modals().IsModalOpenByName(kCutscene));
    EXPECT_TRUE(screen.Modals().IsBlockingModalOpen());
    EXPECT_EQ(Front(), "story/" + slides[0].picture);
    for (std::size_t i = 1; i < slides.size(); ++i) {
        screen.Tap(kCutscene, "Next");
        EXPECT_EQ(Back(), "story/" + slides[i].picture);
        screen.Seconds(0.4);
        EXPECT_EQ(Front(), "story/" + slides[i].picture) << "after the cross-fade";
        std::vector<bool> only(slides.size(), false);
        only[i] = true;
        // Comparing vectors compares their lengths too, so the modal needs exactly one dialogue
        // object per slide. With three slides and i = 1 the expected value is {false, true,
        // false}.
        EXPECT_EQ(LinesShown(), only);
    }
    EXPECT_TRUE(screen.Modals().IsModalOpen());
    screen.Tap(kCutscene, "Next");
    screen.Tap(kCutscene, "Next");  // during the way out: logged, nothing else
    screen.Seconds(0.5);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    // The loop taps once for each slide after the first, and two taps follow: six slides give 5 +
    // 2 = 7 clicks.
    EXPECT_EQ(screen.Logged("next_click"), static_cast<int>(slides.size()) + 1);
    EXPECT_EQ(screen.Atlases().Find("story"), nullptr) << "the slides leave texture memory";
}

TEST_F(Cutscene, SkipClosesAtAnySlideAndTheNextOpeningStartsAgain) {
    screen.Modals().OpenCutSceneModal();
    screen.Tap(kCutscene, "Next");
    screen.Seconds(0.4);
    screen.Tap(kCutscene, "Skip");
    screen.Seconds(0.5);
    EXPECT_FALSE(screen.Modals().IsModalOpen());
    EXPECT_EQ(screen.Logged("skip_story"), 1);

    screen.Modals().OpenCutSceneModal();
    // The first opening was left on its second slide, so 0 shows that the position starts over.
    EXPECT_EQ(Modal().currentScene, 0);
    screen.Tap(kCutscene, "Skip");
    screen.Seconds(0.5);
    EXPECT_FALSE(screen.Modals().IsModalOpen()) << "a second opening can be closed too";
}

TEST(StoryModals, TheBackKeyClosesNeither) {
    StoryScreen screen;
    screen.Modals().OpenCaptionsModal("Intro1");
    screen.Game().Back();
    screen.Seconds(1.0);
    EXPECT_TRUE(screen.Modals().IsModalOpenByName(kCaptions));
    screen.Modals().OpenCutSceneModal();
    screen.Game().Back();
    screen.Seconds(1.0);
    // The captions are still open beneath, so IsModalOpen would prove nothing here; the check has
    // to name the cutscene.
    EXPECT_TRUE(screen.Modals().IsModalOpenByName(kCutscene));
}

// The slides keep their proportions and cover the screen, however wide it is.
TEST(StoryModals, TheSlidesCoverEveryScreen) {
    for (const glm::ivec2 size : {glm::ivec2{2400, 1080}, glm::ivec2{1024, 768}, glm::ivec2{1140, 640}}) {
        SCOPED_TRACE(size.x);
        StoryScreen screen(size);
        screen.Modals().OpenCutSceneModal();
        const glm::vec2 slide = screen.Part(kCutscene, "Slides/CurrentImage").transform().Rect().size;
        const glm::vec2 canvas = screen.Part(kCutscene, "").transform().Rect().size;
        const float r = canvas.x / canvas.y;
        // A canvas wider than 1.77 fixes the slide's width, a narrower one its height. 2400x1080
        // has r = 2.22 and gives about 1422 x 804; 1024x768 has r = 1.33 and gives about 1513 x
        // 855. 1140x640, at 1.78, just takes the wide branch.
        const glm::vec2 expected =
            r > 1.77f ? glm::vec2(r * 640.0f, r * 640.0f / 1.77f) : glm::vec2(1.77f * 1140.0f / r, 1140.0f / r);
        EXPECT_NEAR(slide.x, expected.x, 0.5f);
        EXPECT_NEAR(slide.y, expected.y, 0.5f);
        // The half unit absorbs rounding, since on one axis the slide is exactly as large as the
        // canvas.
        EXPECT_GE(slide.x + 0.5f, canvas.x);
        EXPECT_GE(slide.y + 0.5f, canvas.y);
        EXPECT_NEAR(r, static_cast<float>(size.x) / static_cast<float>(size.y), 0.01f);
    }
}

TEST(StorySlides, TheStoryFileIsReadAsItStandsAndKeepsToSixSlides) {
    const auto slides = CutsceneSlides::Parse(R"({"slides": [{"picture": "a", "text": "One"}, {"picture": "b"}]})");
    ASSERT_TRUE(slides);
    ASSERT_EQ(slides->size(), 2u);
    EXPECT_EQ((*slides)[0].picture, "a");
    EXPECT_EQ((*slides)[0].text, "One");
    EXPECT_EQ((*slides)[1].text, "");
    std::string seven = R"({"slides": [)";
    for (int i = 0; i < 7; ++i) seven += std::string(i ? "," : "") + R"({"picture": "p"})";
    // Seven entries are cut to six; the file is not rejected for having too many.
    EXPECT_EQ(CutsceneSlides::Parse(seven + "]}")->size(), 6u);
    // In turn: no text, a root that is not an object, slides that are not a list, a picture that
    // is not a string, and text that breaks off. Each gives no result, so one bad slide rejects
    // the whole file.
    for (const char* broken : {"", "[]", R"({"slides": 3})", R"({"slides": [{"picture": 4}]})", "{\"slides\": ["}) {
        EXPECT_FALSE(CutsceneSlides::Parse(broken)) << broken;
    }
}

}  // namespace
