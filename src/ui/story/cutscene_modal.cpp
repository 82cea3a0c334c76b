/*
 * Drives a slideshow modal from counting the pictures to closing. Awake counts them, Initialize
 * puts the first slide and its dialogue on screen, and the click handlers either page on through
 * ShowNextScene or close the modal. Two stacked images make the cross-fade: the back one takes the
 * coming picture while the front one fades away, and the front one then takes over the same
 * sprite. The handlers share currentScene, totalScenes and clicksAllowed, and Initialize relies on
 * the count that Awake has set.
 */
#include "ui/story/cutscene_modal.h"

#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"

namespace {

void LogBasic(const char* name) {
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance()) analytics->LogBasicEvent(name);
}

}  // namespace

void CutsceneModal::Awake() {
    // Not the base's hook: the cut-scene keeps none of what it sets up.
    currentScene = 0;
    totalScenes = static_cast<std::int32_t>(cutsceneSprites.size());
}

void CutsceneModal::Show() {
    object().SetActive(true);
    if (engine::Graphic* dim = darkBackground.Get()) {
        glm::vec4 c = dim->color;
        // The fade has to start from zero on each opening, whatever alpha an earlier fade left on
        // the image.
        c.a = 0.0f;
        dim->color = c;
        engine::Tweens(*this).Fade(*dim, kDimAlpha, kShowDimSeconds).SetEase(engine::Ease::InOutQuad);
    }
}

void CutsceneModal::Hide() {
    engine::Graphic* dim = darkBackground.Get();
    // Without a dim image there is no fade to wait for, so the closing ends at once.
    if (!dim) {
        HideDone();
        return;
    }
    engine::Tweens tweens(*this);
    engine::Sequence out = tweens.MakeSequence();
    out.Append(tweens.Fade(*dim, 0.0f, kHideDimSeconds).SetEase(engine::Ease::InOutQuad));
    out.AppendCallback([this] { HideDone(); });
}

void CutsceneModal::Initialize() {
    // Each opening tells the story from its start and can be closed again: a cached instance that kept its last
    // slide and its spent clicks would trap the player in a modal nothing closes.
    currentScene = 0;
    clicksAllowed = true;
    if (currentScene >= 0 && currentScene < totalScenes) {
        if (engine::UiImage* front = currentImage.Get()) {
            front->sprite = cutsceneSprites[static_cast<std::size_t>(currentScene)];
            // A finished cross-fade leaves the front image at alpha 0, so a reopened modal would
            // show the back picture without this.
            front->color = glm::vec4(1.0f);
        }
    }
    for (std::size_t i = 0; i < dialogues.size(); ++i) {
        if (engine::Object* dialogue = dialogues[i].Get()) {
            dialogue->SetActive(static_cast<std::int32_t>(i) == currentScene);
        }
    }
    if (currentImage && nextImage) SetAspectRatio(*currentImage, *nextImage);
}

void CutsceneModal::SetAspectRatio(engine::UiImage& image1, engine::UiImage& image2) {
    // The canvas this modal fills has the screen's proportions.
    glm::vec2 screen = transform().Rect().size;
    if (screen.x <= 0.0f || screen.y <= 0.0f) screen = {kDesignWidth, kDesignHeight};
    const float r = screen.x / screen.y;
    glm::vec2 size;
    // The side that would fall short sets the scale. With a ratio of 1.77, a 1600 by 720 screen
    // has r = 2.22 and gets about 1422 by 804, cropped above and below; a 4:3 screen gets 855 high
    // and about 1513 wide, cropped at the sides.
    if (r > originalRatio) {
        size.x = r * kDesignHeight;
        size.y = size.x / originalRatio;
    } else {
        size.y = kDesignWidth / r;
        size.x = originalRatio * size.y;
    }
    image1.transform().SetSizeDelta(size);
    image2.transform().SetSizeDelta(size);
}

void CutsceneModal::PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
}

void CutsceneModal::OnClickNext() {
    LogBasic("next_click");
    PlayTap();
    // With six slides, a tap at scene 4 pages to 5 and a tap at 5 closes. Once clicksAllowed is
    // false a tap can still page, but it no longer reaches CloseModal.
    if (currentScene < totalScenes - 1 || !clicksAllowed) {
        ShowNextScene();
        return;
    }
    CloseModal(false);
    clicksAllowed = false;
}

void CutsceneModal::OnClickSkip() {
    LogBasic("skip_story");
    PlayTap();
    if (!clicksAllowed) return;
    CloseModal(false);
    clicksAllowed = false;
}

void CutsceneModal::ShowNextScene() {
    if (currentScene >= kLastSceneShown || currentScene >= totalScenes - 1) return;
    if (currentScene < static_cast<std::int32_t>(dialogues.size())) {
        if (engine::Object* dialogue = dialogues[static_cast<std::size_t>(currentScene)].Get()) {
            dialogue->SetActive(false);
        }
    }
    currentScene += 1;
    if (currentScene < static_cast<std::int32_t>(dialogues.size())) {
        if (engine::Object* dialogue = dialogues[static_cast<std::size_t>(currentScene)].Get()) {
            dialogue->SetActive(true);
        }
    }
    engine::UiImage* front = currentImage.Get();
    engine::UiImage* back = nextImage.Get();
    if (!front || !back) return;
    back->sprite = cutsceneSprites[static_cast<std::size_t>(currentScene)];
    // The front image still holds the old picture; at full alpha it hides the change behind it
    // until the fade starts.
    front->color = glm::vec4(1.0f);
    engine::Tweens tweens(*this);
    engine::Sequence fade = tweens.MakeSequence();
    fade.Append(tweens.Fade(*front, 0.0f, kCrossFadeSeconds).SetEase(engine::Ease::InOutQuad));
    const engine::Handle<engine::UiImage> frontHandle = front;
    const engine::Handle<engine::UiImage> backHandle = back;
    // Handles are captured because an image may go before the fade ends. The front stays at alpha
    // 0 here, and sharing the sprite lets the next change make it opaque without a jump.
    fade.AppendCallback([frontHandle, backHandle] {
        if (frontHandle && backHandle) frontHandle->sprite = backHandle->sprite;
    });
}
