/*
 * Plays one story scene: Awake saves the resting layout, Initialize starts the scene, then
 * ShowNextCaption, Type and OnClickNext pass control round until the lines run out and the modal
 * closes. Timed steps run in the change_ sequence, which is killed before a new one replaces it.
 * Three flags link taps to typing: typing marks a line in progress, finish asks Type to complete
 * it, and showNext lets the next tap move on. Awake has to run before Initialize, which reads the
 * saved positions and scale.
 */
#include "ui/story/captions_modal.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "config/config_monitor.h"
#include "core/locale/locale.h"
#include "core/locale/locale_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/text/utf8.h"
#include "engine/tween/tweens.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

// Where each letter of a text starts, and the text's end: typing by letters never cuts a letter in two.
std::vector<std::size_t> LetterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes look like 10xxxxxx and start no letter. For "aé", the bytes 61
        // C3 A9, the starts are 0 and 1, and the end added below is 3. An empty text gives just 0,
        // so the list is never empty.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

void SetAlpha(engine::UiImage& image, float alpha) {
    glm::vec4 c = image.color;
    c.a = alpha;
    image.color = c;
}

}  // namespace

void CaptionsModal::Awake() {
    BaseModal::Awake();
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) captionsConfig = configs->GetCaptionsConfig();
    initialPositions.clear();
    // One position is stored per character, even for an empty handle or a missing frame, so that
    // index k means the same place in both lists. The frames are hidden here and Initialize shows
    // only those its scene uses.
    for (const auto& image : characters) {
        engine::Transform* frame = image ? image->transform().Parent() : nullptr;
        const glm::vec2 at = frame ? frame->AnchoredPosition() : glm::vec2(0.0f);
        initialPositions.emplace_back(at.x, at.y, 0.0f);
        if (frame) frame->object().SetActive(false);
    }
    for (const auto& glow : charGlow) {
        if (glow) glow->SetActive(false);
    }
    // The bubble's rest scale has to be read before Initialize shrinks the bubble, since later
    // tweens return to this value.
    if (captionGroup) captionBGScale = captionGroup->transform().LocalScale();
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
}

void CaptionsModal::Show() {
    object().SetActive(true);
    // The dim starts from zero each time, so a leftover alpha does not make it jump in.
    if (engine::Graphic* dim = darkBackground.Get()) {
        glm::vec4 c = dim->color;
        c.a = 0.0f;
        dim->color = c;
        engine::Tweens(*this).Fade(*dim, kDimAlpha, kShowDimSeconds).SetEase(engine::Ease::InOutQuad);
    }
}

// Gives null without a configuration or for an unknown scene name, so callers check it. The result
// points into the configuration, which captionsConfig keeps alive.
const SceneCaption* CaptionsModal::Scene() const {
    if (!captionsConfig) return nullptr;
    const auto scene = captionsConfig->scenes.find(sceneName);
    return scene == captionsConfig->scenes.end() ? nullptr : &scene->second;
}

void CaptionsModal::Initialize(const std::string& scene) {
    // The player of this run: a game reset makes a new one.
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
    sceneName = scene;
    // Recorded before the lines are checked, so a scene without lines also counts as shown
    // although it closes at once.
    if (user) user->captionsShown.insert(scene);
    captionIndex = -1;
    currCharPos = -1;
    typing = showNext = finish = false;
    change_.Kill();
    if (engine::Label* line = dialog.Get()) line->SetText("");
    engine::Tweens tweens(*this);
    if (engine::CanvasGroup* bubble = captionGroup.Get()) {
        // The bubble waits small and transparent; the first ShowNextCaption grows it to full size.
        bubble->transform().SetLocalScale(captionBGScale * kBubbleFrom);
        bubble->alpha = 0.0f;
    }
    const SceneCaption* caption = Scene();
    if (!caption || caption->captions.empty()) {
        // The opener lets through only scenes the configuration holds; one without lines has nothing to show.
        spdlog::warn("* * * the caption scene {} has no lines to show", scene);
        CloseModal(false);
        return;
    }
    // The smaller count wins: four names with three places bring in three characters, and the
    // indexing below stays inside both lists.
    const std::size_t cast = std::min(caption->nameAndPositions.size(), characters.size());
    if (cast < caption->nameAndPositions.size()) {
        spdlog::warn("* * * the caption scene {} names more characters than the modal has places", scene);
    }
    for (std::size_t k = 0; k < cast; ++k) {
        engine::UiImage* image = characters[k].Get();
        engine::Transform* frame = image ? image->transform().Parent() : nullptr;
        if (!frame) continue;
        frame->object().SetActive(true);
        SetAlpha(*image, 0.0f);
        tweens.Fade(*image, 1.0f, kMoveSeconds).SetEase(engine::Ease::InOutQuad);
        const glm::vec3 rest = initialPositions[k];
        // Each frame starts at the middle, x 0, at its own rest height, and slides sideways to its
        // saved place while the picture fades in.
        frame->SetAnchoredPosition({0.0f, rest.y});
        tweens.MoveAnchored(*frame, {rest.x, rest.y}, kMoveSeconds).SetEase(engine::Ease::InOutQuad);
    }
    std::int32_t place = 0;
    for (const auto& [name, position] : caption->nameAndPositions) {
        if (place >= static_cast<std::int32_t>(cast)) break;
        SetPicture(place++, name, std::string(kIdle));
    }
    // The wait of 0.3 seconds equals the slide time, so the first line starts as the characters
    // arrive. Holding it in change_ lets Hide cancel it.
    change_ = tweens.MakeSequence();
    change_.AppendInterval(kFirstLineAfter).AppendCallback([this] { ShowNextCaption(); });
}

// A place outside the list is ignored. The sprite path is folder, character, expression, for
// example "Sprites/Characters/" + name + "/Idle".
void CaptionsModal::SetPicture(std::int32_t place, const std::string& character, const std::string& expression) {
    if (place < 0 || place >= static_cast<std::int32_t>(characters.size())) return;
    if (engine::UiImage* image = characters[static_cast<std::size_t>(place)].Get()) {
        image->sprite = engine::SpriteRef(std::string(kPortraitsFolder) + character + "/" + expression);
    }
}

// Moves to the next line and queues its steps in change_; after the last line it does nothing.
// With three lines and index 2, 2 + 1 is not below 3, so it returns before touching any state.
void CaptionsModal::ShowNextCaption() {
    const SceneCaption* caption = Scene();
    if (!caption || captionIndex + 1 >= static_cast<std::int32_t>(caption->captions.size())) return;
    // Until Type sets this again, a tap finds neither typing nor showNext and is ignored, so taps
    // cannot skip a line while the bubble moves.
    showNext = false;
    captionIndex += 1;
    const CaptionInfo& line = caption->captions[static_cast<std::size_t>(captionIndex)];
    const std::string speaker = line.charName.value_or("");
    const auto found = caption->nameAndPositions.find(speaker);
    // A speaker who is not among the scene's names takes place 0, the left side.
    const std::int32_t place = found == caption->nameAndPositions.end() ? 0 : found->second;

    engine::Tweens tweens(*this);
    change_.Kill();
    change_ = tweens.MakeSequence();
    engine::CanvasGroup* bubble = captionGroup.Get();
    // Three cases follow. The first line only grows the bubble, 0.3 seconds. A change of place
    // shrinks it and grows it again, 0.6 seconds before typing. The same place moves nothing and
    // types straight away.
    if (currCharPos != -1 && place != currCharPos) {
        if (bubble) {
            change_.Append(tweens.Scale(bubble->transform(), captionBGScale * kBubbleFrom, kMoveSeconds)
                               .SetEase(engine::Ease::InOutQuad));
            change_.Join(tweens.Fade(*bubble, 0.0f, kMoveSeconds).SetEase(engine::Ease::InOutQuad));
        }
        // The old glow goes out at once, outside the sequence; PlaceBubble lights the new one
        // after the shrink, so two speakers are not lit together.
        if (currCharPos < static_cast<std::int32_t>(charGlow.size())) {
            if (engine::Object* glow = charGlow[static_cast<std::size_t>(currCharPos)].Get()) glow->SetActive(false);
        }
    }
    if (place != currCharPos) {
        // Queued between shrink and growth, so the bubble changes side, picture and name while it
        // is transparent.
        change_.AppendCallback([this, place, speaker] { PlaceBubble(place, speaker); });
        if (bubble) {
            change_.Append(
                tweens.Scale(bubble->transform(), captionBGScale, kMoveSeconds).SetEase(engine::Ease::InOutQuad));
            change_.Join(tweens.Fade(*bubble, 1.0f, kMoveSeconds).SetEase(engine::Ease::InOutQuad));
        }
    }
    // Updated now, not when the sequence gets there, so it has to come after the comparisons
    // above. The callbacks use their own copy of place.
    currCharPos = place;
    if (engine::Label* text = dialog.Get()) text->SetText("");
    const std::string expression = line.expression.value_or(std::string(kIdle));
    const std::string dialogue = line.dialogue.value_or("");
    // The strings are captured by value because the callback can run after this function has
    // returned. Picture and font are set before the typing starts.
    change_.AppendCallback([this, place, speaker, expression, dialogue] {
        SetPicture(place, speaker, expression);
        LocaleMonitor* locale = LocaleMonitor::Instance();
        if (engine::Label* text = dialog.Get(); text && locale) text->family = locale->GetFont(true, Lang::Null);
        StartRoutine(Type(locale ? locale->GetLocaleString(dialogue) : dialogue), "typing");
    });
}

// Place 0 is the left side and every other place the right. The pivot is also the corner the
// bubble grows from: top left or top right.
void CaptionsModal::PlaceBubble(std::int32_t place, const std::string& speaker) {
    const bool left = place == 0;
    if (engine::CanvasGroup* bubble = captionGroup.Get()) {
        // The pivot moves, the bubble stays: its position follows the pivot by its size.
        engine::Transform& t = bubble->transform();
        const glm::vec2 pivot = left ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 1.0f);
        // With the template's bubble, 540 wide, going from left to right moves the pivot by 1 and
        // the position by 540, from x -270 to 270, so the full-size bubble covers the same area.
        // Between two places on the right the shift is zero.
        const glm::vec2 moved = (pivot - t.Pivot()) * t.Rect().size;
        t.SetPivot(pivot);
        t.SetAnchoredPosition(t.AnchoredPosition() + moved);
    }
    if (engine::UiImage* image = captionBg.Get()) image->sprite = left ? captionBGLeft : captionBGRight;
    if (engine::Transform* name = header.Get()) name->SetAnchoredPosition(left ? headerLeft : headerRight);
    if (place >= 0 && place < static_cast<std::int32_t>(charGlow.size())) {
        if (engine::Object* glow = charGlow[static_cast<std::size_t>(place)].Get()) glow->SetActive(true);
    }
    if (engine::Label* name = charNameTxt.Get()) {
        // A label with a Locale gets its name through that component; a plain label takes the
        // speaker's name as it is.
        if (Locale* locale = name->object().Get<Locale>()) {
            locale->SetLocaleText(speaker);
        } else {
            name->SetText(speaker);
        }
    }
}

// Takes the text by value, because the routine goes on over many frames and needs its own copy. An
// empty text has length 0 and completes on the first pass.
engine::Routine CaptionsModal::Type(std::string text) {
    typing = true;
    const std::vector<std::size_t> starts = LetterStarts(text);
    const std::int32_t length = static_cast<std::int32_t>(starts.size()) - 1;
    float t = 0.0f;
    std::int32_t shown = 0;
    while (true) {
        engine::Label* label = dialog.Get();
        // The full text is set here in both cases, typed out or hurried by a tap. Clearing finish
        // keeps that tap from also completing the next line.
        if (shown >= length || finish) {
            if (label) label->SetText(text);
            typing = false;
            showNext = true;
            finish = false;
            co_return;
        }
        t += static_cast<float>(world().time().deltaTime) * captionSpeed;
        // Recomputed from the elapsed time, so the speed does not depend on the frame rate; the
        // clamp keeps a long frame from indexing past the text's end.
        shown = std::clamp(static_cast<std::int32_t>(std::floor(t)), 0, length);
        if (label) label->SetText(text.substr(0, starts[static_cast<std::size_t>(shown)]));
        // Only the end test sees this step, as the next pass recomputes shown. For "abc" at 40
        // letters a second and 0.025 seconds a frame, the passes show "a", then "ab", then the
        // whole text.
        shown += 1;
        co_await engine::NextFrame();
    }
}

void CaptionsModal::OnClickNext(bool playClickSound) {
    if (playClickSound) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    }
    // The tap only raises the flag; Type completes the line when it next resumes, and another tap
    // is needed to go on.
    if (typing) {
        finish = true;
        return;
    }
    if (!showNext) return;
    const SceneCaption* caption = Scene();
    if (caption && captionIndex + 1 < static_cast<std::int32_t>(caption->captions.size())) {
        ShowNextCaption();
        return;
    }
    showNext = false;  // one close per scene: a tap during the way out does nothing more
    CloseModal(true);
    if (sceneName == kMergeTwo) {
        if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance()) {
            analytics->LogBasicEvent("merge_caption_close");
        }
    }
}

// Killing change_ first stops a queued line from starting during the way out. Characters slide
// back to the middle as they fade.
void CaptionsModal::Hide() {
    engine::Tweens tweens(*this);
    change_.Kill();
    if (const SceneCaption* caption = Scene()) {
        const std::size_t cast = std::min(caption->nameAndPositions.size(), characters.size());
        for (std::size_t k = 0; k < cast; ++k) {
            engine::UiImage* image = characters[k].Get();
            engine::Transform* frame = image ? image->transform().Parent() : nullptr;
            if (!frame) continue;
            tweens.Fade(*image, 0.0f, kHideSeconds).SetEase(engine::Ease::InOutQuad);
            tweens.MoveAnchored(*frame, {0.0f, initialPositions[k].y}, kHideSeconds).SetEase(engine::Ease::InOutQuad);
        }
    }
    if (engine::CanvasGroup* bubble = captionGroup.Get()) {
        tweens.Fade(*bubble, 0.0f, kHideSeconds).SetEase(engine::Ease::InOutQuad);
    }
    engine::Graphic* dim = darkBackground.Get();
    // HideDone ends the hiding on both paths: at once without a dim, otherwise after its fade,
    // which lasts as long as the other fades so they are finished too.
    if (!dim) {
        HideDone();
        return;
    }
    engine::Sequence out = tweens.MakeSequence();
    out.Append(tweens.Fade(*dim, 0.0f, kHideSeconds).SetEase(engine::Ease::InOutQuad));
    out.AppendCallback([this] { HideDone(); });
}
