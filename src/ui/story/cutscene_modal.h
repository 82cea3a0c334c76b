#pragma once
// The opening story as a slideshow of full-screen pictures, each with its own line of text, paged with the next
// button (the last page closes it) or left with the skip button. Each change of slide is a short cross-fade. The
// slides keep their proportions and cover the screen. It does not hear the back key, and it holds the story's
// atlas only while it is shown. Opened through ModalMonitor::OpenCutSceneModal.
#include <cstdint>
#include <vector>

#include "core/modals/base_modal.h"
#include "engine/render/sprite_ref.h"
#include "engine/ui/ui_image.h"

class CutsceneModal : public BaseModal {
public:
    static constexpr float kOriginalRatio = 1.77f;  // the slides' width to height
    static constexpr float kDesignWidth = 1140.0f;  // design pixels
    static constexpr float kDesignHeight = 640.0f;
    static constexpr std::int32_t kLastSceneShown = 5;  // no slide after the sixth is shown
    static constexpr float kCrossFadeSeconds = 0.3f;
    static constexpr float kShowDimSeconds = 0.2f;
    static constexpr float kHideDimSeconds = 0.3f;

    // Set on the template: the slide pictures, one dialogue object per slide in the same order, and the two
    // full-screen images, the current one in front of the next one.
    std::vector<engine::SpriteRef> cutsceneSprites;
    std::vector<engine::Handle<engine::Object>> dialogues;
    engine::Handle<engine::UiImage> currentImage;
    engine::Handle<engine::UiImage> nextImage;

    std::int32_t currentScene = 0;
    std::int32_t totalScenes = 0;
    float originalRatio = kOriginalRatio;
    // False once next or skip has closed the modal, so that a tap during its way out closes nothing twice.
    bool clicksAllowed = true;

    // Shows the first slide and its line, sized to the screen.
    void Initialize();
    void OnClickNext();
    void OnClickSkip();
    void ShowNextScene();
    // Gives both images the size that covers the screen with the slides' proportions.
    void SetAspectRatio(engine::UiImage& image1, engine::UiImage& image2);

    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void PlayTap();
};
