/*
 * Builds the object tree of the cut-scene modal: a dimmer, two stacked pictures, a hidden text
 * panel for each slide and the two buttons. One loop over the slides read from the story file
 * fills the modal's picture and dialogue lists together, so an index means the same slide in both.
 * The buttons hold a handle to the modal and pass their clicks to its handlers.
 */
#include "core/atlas/atlas_while_shown.h"
#include "core/theme/theme.h"
#include "core/ui/scale_adjuster.h"
#include "engine/ui/canvas.h"
#include "ui/story/cutscene_modal.h"
#include "ui/story/cutscene_slides.h"
#include "ui/story/story_templates.h"

namespace {

constexpr glm::vec2 kLineSize{760.0f, 118.0f};
constexpr glm::vec2 kLineAt{-110.0f, 18.0f};  // from the bottom edge's middle, to the lower edge
constexpr float kLineInset = 22.0f;
constexpr glm::vec2 kNextSize{190.0f, 80.0f};
constexpr glm::vec2 kNextAt{-24.0f, 36.0f};  // from the lower right corner
constexpr glm::vec2 kSkipSize{150.0f, 64.0f};
constexpr glm::vec2 kSkipAt{-24.0f, -24.0f};  // from the upper right corner

// The pivot is a fraction of the object's own size: {1, 0} is its lower right corner. That point
// stays fixed when the object is scaled.
engine::Object& Corner(engine::Object& object, glm::vec2 pivot) {
    object.transform().SetPivot(pivot);
    return object;
}

}  // namespace

engine::Object& CutsceneModalTemplate(engine::World& world) {
    engine::Object& root = theme::Root(world, "CutsceneModal");
    engine::CanvasGroup& group = root.Add<engine::CanvasGroup>();
    root.Add<AtlasWhileShown>().tag = "story";
    engine::UiImage& dim = theme::Dimmer(root);

    CutsceneModal& modal = root.Add<CutsceneModal>();
    modal.modalType = ModalType::Blocking;
    modal.stubborn = false;
    modal.darkBackground = &dim;
    modal.canvasGroup = &group;

    engine::Object& slides = theme::Fill(root, "Slides");
    // The back image is made first because later siblings draw over earlier ones, and the
    // cross-fade needs the current picture on top.
    engine::UiImage& back = theme::Place(slides, "NextImage", {{1140.0f, 640.0f}}).Add<engine::UiImage>();
    engine::UiImage& front = theme::Place(slides, "CurrentImage", {{1140.0f, 640.0f}}).Add<engine::UiImage>();
    back.raycastTarget = front.raycastTarget = false;
    modal.nextImage = &back;
    modal.currentImage = &front;
    modal.container = &slides.transform();

    engine::Object& lines = theme::Fill(root, "Dialogues");
    const std::vector<CutsceneSlide> story = CutsceneSlides::Read();
    for (std::size_t i = 0; i < story.size(); ++i) {
        // This list and the dialogues below grow once in each pass. Leaving out either push would
        // pair the later pictures with the wrong lines.
        modal.cutsceneSprites.emplace_back(std::string(CutsceneSlides::kAtlas) + story[i].picture);
        engine::Object& panel = Corner(
            theme::Place(lines, "Dialogue " + std::to_string(i), {kLineSize, kLineAt, {0.5f, 0.0f}}), {0.5f, 0.0f});
        theme::Panel(panel).raycastTarget = false;
        panel.Add<ScaleAdjuster>();  // narrower screens: smaller, beside the next button
        // The text box is the panel less the inset on both sides: 760 by 118 becomes 716 by 74.
        theme::LocalisedText(panel, "Line", theme::TextRole::Sentence,
                             {kLineSize - glm::vec2(2.0f * kLineInset), {0.0f, 0.0f}}, story[i].text);
        // Panels start hidden; Initialize turns on the one whose index is the current scene.
        panel.SetActive(false);
        modal.dialogues.emplace_back(&panel);
    }

    const theme::ThemedButton next =
        theme::Button(root, "Next", theme::ButtonColor::Green, {kNextSize, kNextAt, {1.0f, 0.0f}});
    Corner(next.object, {1.0f, 0.0f});
    theme::Localise(next.label, "next");
    const theme::ThemedButton skip =
        theme::Button(root, "Skip", theme::ButtonColor::Gold, {kSkipSize, kSkipAt, {1.0f, 1.0f}});
    Corner(skip.object, {1.0f, 1.0f});
    theme::Localise(skip.label, "skip");
    // A handle rather than a pointer, so a click that comes after the modal has gone finds null
    // and does nothing.
    const engine::Handle<CutsceneModal> paging = &modal;
    next.press.onClick.push_back([paging] {
        if (CutsceneModal* m = paging.Get()) m->OnClickNext();
    });
    skip.press.onClick.push_back([paging] {
        if (CutsceneModal* m = paging.Get()) m->OnClickSkip();
    });
    return root;
}
