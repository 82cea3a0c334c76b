/*
 * Fills, animates and closes the celebration of a new level. Initialize resets what the last
 * opening left behind and lays out the new level's chests and pictures, so it has to run before
 * Show. Show plays the sound and goes through Celebrate to Appear, which sets the parts to their
 * start scale and starts their tweens side by side. OnClickAwesome closes the modal and hands the
 * stored level on to the rewards and the tutorial. The touchEnabled flag links the two ends:
 * Initialize raises it and the first tap drops it.
 */
#include "ui/level_up/level_up_modal.h"

#include <algorithm>
#include <string>

#include "config/config_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "engine/tween/tweens.h"
#include "player/user_monitor.h"
#include "ui/centred_row.h"
#include "ui/seams/board_scene_calls.h"
#include "ui/seams/tutorial_triggers.h"
#include "ui/ui_pictures.h"

namespace {

// One pop-up: from nothing, after `wait`, up to `max`, down to `min`, and to rest.
struct PopUp {
    // The wait and t1 to t3 are seconds, max and min are scales. With kButtonPop the button stays
    // at nothing for 0.33, peaks at 1.1 at 0.56, dips to 0.95 at 0.80 and rests at 1 at 1.13.
    float wait, t1, t2, t3, max, min;
};
constexpr PopUp kPicturePop{0.0f, 0.23f, 0.3f, 0.4f, 1.1f, 0.95f};
constexpr PopUp kButtonPop{0.33f, 0.23f, 0.24f, 0.33f, 1.1f, 0.95f};
constexpr PopUp kStarPop{0.1f, 0.23f, 0.24f, 0.33f, 1.15f, 0.95f};
constexpr PopUp kLittleLeftPop{0.0f, 0.23f, 0.24f, 0.33f, 1.22f, 0.88f};
constexpr PopUp kLittleRightPop{0.1f, 0.23f, 0.24f, 0.33f, 1.22f, 0.88f};
constexpr PopUp kRibbonPop{0.0f, 0.23f, 0.3f, 0.43f, 1.1f, 0.95f};

constexpr float kPanelFrom = 0.8f, kPanelOver = 1.05f, kPanelIn = 0.3f, kPanelSettle = 0.45f;
constexpr float kRaysIn = 0.17f;
constexpr float kPanelOutGrow = 0.1f, kPanelOut = 0.9f, kPanelOutShrink = 0.13f, kRaysOut = 0.13f;

}  // namespace

void LevelUpModal::Awake() {
    BaseModal::Awake();
    MakeReady();
}

// Runs its body once, from Awake or from Initialize, whichever comes first. The default size has
// to be read before Initialize changes it: a second reading after a chests-only level would take
// the reduced height for the normal one.
void LevelUpModal::MakeReady() {
    if (made_) return;
    made_ = true;
    scrollBList.clear();
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) xpLevelConfig = configs->GetXpLevelConfig();
    if (baseContainer) baseContainerDefaultSize = baseContainer->SizeDelta();
}

// Returns picture i, first making as many as are lacking: with two in the list, asking for index 3
// makes two more. New ones start hidden and the caller shows them. It calls scrollItem and reads
// scrollContent unchecked, so callers test both first.
engine::UiImage& LevelUpModal::BuildingImage(std::size_t i) {
    while (scrollBList.size() <= i) {
        engine::Object& made = scrollItem(scrollContent->object());
        made.SetActive(false);
        engine::UiImage* image = made.Get<engine::UiImage>();
        if (!image) image = &made.Add<engine::UiImage>();
        scrollBList.emplace_back(image);
    }
    return *scrollBList[i];
}

// Undoes the previous level's layout before reading the new one, since pictures are reused and a
// chests-only level leaves the panel resized, the chests enlarged and the buildings part hidden.
void LevelUpModal::Initialize(std::int32_t newLevel) {
    MakeReady();
    touchEnabled = true;
    if (engine::Label* number = levelText.Get()) number->text = std::to_string(newLevel);
    for (auto& slot : rewards)
        if (slot) slot->object().SetActive(false);
    for (auto& image : scrollBList)
        if (image) image->object().SetActive(false);
    if (baseImage && baseImage->object().ChildCount() > 0) baseImage->object().Child(0).SetActive(true);
    if (engine::Object* buildings = buildingContainer.Get()) buildings->SetActive(true);
    if (chestContainer) chestContainer->SetLocalScale(glm::vec3(1.0f));
    if (baseContainer) baseContainer->SetSizeDelta(baseContainerDefaultSize);
    level = newLevel;
    // Levels count from 1 and the table from 0, so level 5 reads levels[4]. For a level outside
    // the table the modal keeps its number and shows no chests or building pictures.
    if (!xpLevelConfig || newLevel < 1 || newLevel > static_cast<std::int32_t>(xpLevelConfig->levels.size())) return;
    const XpAndLevel& entry = xpLevelConfig->levels[static_cast<std::size_t>(newLevel - 1)];

    // The count is capped by the slots there are: five chests on three slots centre and fill
    // three.
    CentreRow(rewards, std::min(entry.chests.size(), rewards.size()), kChestPitch);
    for (std::size_t i = 0; i < entry.chests.size() && i < rewards.size(); ++i) {
        if (!rewards[i]) continue;
        rewards[i]->sprite = engine::SpriteRef(ui_pictures::ItemPicture(entry.chests[i]));
        rewards[i]->object().SetActive(true);
    }
    // Unlocked buildings come before the truck, so a level that brings both shows the buildings.
    // The truck borrows the first building picture.
    if (!entry.unlockedBuildings.empty() && scrollItem && scrollContent) {
        for (std::size_t i = 0; i < entry.unlockedBuildings.size(); ++i) {
            const SectionAndBuilding& b = entry.unlockedBuildings[i];
            engine::UiImage& image = BuildingImage(i);
            image.sprite = engine::SpriteRef(ui_pictures::BuildingPicture(b.sectionID, b.buildingID));
            image.object().SetActive(true);
        }
    } else if (newLevel == board_scene_calls::TruckUnlockLevel() && scrollItem && scrollContent) {
        engine::UiImage& image = BuildingImage(0);
        image.sprite = engine::SpriteRef(std::string(ui_pictures::kTruck));
        image.object().SetActive(true);
    } else {
        // With nothing unlocked, the heading (the panel's first child) and the buildings part go,
        // the chests grow to 1.5 and the panel keeps its width but takes the lower height.
        if (baseImage && baseImage->object().ChildCount() > 0) baseImage->object().Child(0).SetActive(false);
        if (engine::Object* buildings = buildingContainer.Get()) buildings->SetActive(false);
        if (chestContainer) chestContainer->SetLocalScale(glm::vec3(kChestsOnlyScale));
        if (baseContainer) baseContainer->SetSizeDelta({baseContainerDefaultSize.x, kChestsOnlyHeight});
    }
}

void LevelUpModal::Show() {
    BaseModal::Show();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayClipAndReduceBG(Paths::AudioPaths::LEVEL_UP, kLevelUpVolume);
    Celebrate();
}

void LevelUpModal::TestButton() {
    Celebrate();
}

void LevelUpModal::Celebrate() {
    if (UiBurst* burst = confetti.Get()) {
        burst->Stop();
        burst->Play();
    }
    Appear();
}

// Earlier sequences and the endless turn of the rays are killed first, because a replay would
// otherwise have two tweens writing the same scale or rotation.
void LevelUpModal::Appear() {
    for (engine::Sequence& s : appear_) s.Kill();
    raysTurn_.Kill();
    appear_.clear();
    engine::Tweens tweens(*this);
    const auto pop = [&](engine::Transform* t, const PopUp& p) {
        if (!t) return;
        // Set at once and not by the tween, so that a part with a wait doesn't stand at full size
        // until its turn comes.
        t->SetLocalScale(glm::vec3(0.0f));
        engine::Sequence s = tweens.MakeSequence();
        s.AppendInterval(p.wait);
        s.Append(tweens.Scale(*t, p.max, p.t1).SetEase(engine::Ease::InOutQuad));
        s.Append(tweens.Scale(*t, p.min, p.t2).SetEase(engine::Ease::InOutQuad));
        s.Append(tweens.Scale(*t, 1.0f, p.t3).SetEase(engine::Ease::InOutQuad));
        appear_.push_back(s);
    };
    // Hidden pictures get the sequence too, which does no harm as it ends at scale 1.
    for (auto& image : scrollBList)
        if (image) pop(&image->transform(), kPicturePop);
    for (auto& image : rewards)
        if (image) pop(&image->transform(), kPicturePop);
    pop(awesomeButton.Get(), kButtonPop);
    pop(starBig.Get(), kStarPop);
    pop(starLittleLeft.Get(), kLittleLeftPop);
    pop(starLittleRight.Get(), kLittleRightPop);
    pop(levelUpRibbon.Get(), kRibbonPop);
    if (baseImage) {
        baseImage->SetLocalScale(glm::vec3(kPanelFrom));
        engine::Sequence s = tweens.MakeSequence();
        s.Append(tweens.Scale(*baseImage, kPanelOver, kPanelIn).SetEase(engine::Ease::InOutQuad));
        s.Append(tweens.Scale(*baseImage, 1.0f, kPanelSettle).SetEase(engine::Ease::InOutQuad));
        appear_.push_back(s);
    }
    if (rays) {
        rays->SetLocalScale(glm::vec3(0.0f));
        rays->SetLocalEuler(glm::vec3(0.0f));
        engine::Sequence grow = tweens.MakeSequence();
        grow.Append(tweens.Scale(*rays, 1.0f, kRaysIn).SetEase(engine::Ease::InOutQuad));
        appear_.push_back(grow);
        // Kept apart from appear_ because it is a single tween that loops without end. Each loop
        // adds another -360 degrees to where the last one stopped, and the linear ease keeps the
        // speed even across the join: 72 degrees a second.
        raysTurn_ = tweens.RotateZ(*rays, -360.0f, kRaysTurnSeconds);
        raysTurn_.SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Incremental);
    }
    if (engine::UiImage* image = raysImage.Get()) {
        // Just the alpha is cleared, so the tint set on the picture survives the fade.
        glm::vec4 c = image->color;
        c.a = 0.0f;
        image->color = c;
        engine::Sequence fade = tweens.MakeSequence();
        fade.Append(tweens.Fade(*image, 1.0f, kRaysIn).SetEase(engine::Ease::InOutQuad));
        appear_.push_back(fade);
    }
}

// The flag drops before anything else, so a second tap while the modal is closing can't start the
// rewards or the tutorial check again.
void LevelUpModal::OnClickAwesome() {
    if (!touchEnabled) return;
    touchEnabled = false;
    CloseModal(false);
    if (UserMonitor* monitor = UserMonitor::Instance()) {
        monitor->LevelUpRewardsAnim(level);
    }
    tutorial_triggers::CheckForTutorials(level);
}

// The panel swells for 0.1 seconds and then shrinks to 0.9 in 0.13, while the rays fade out in the
// first 0.13.
void LevelUpModal::Hide() {
    BaseModal::Hide();
    engine::Tweens tweens(*this);
    if (baseImage) {
        engine::Sequence s = tweens.MakeSequence();
        s.Append(tweens.Scale(*baseImage, kPanelOver, kPanelOutGrow).SetEase(engine::Ease::InOutQuad));
        s.Append(tweens.Scale(*baseImage, kPanelOut, kPanelOutShrink).SetEase(engine::Ease::InOutQuad));
    }
    if (engine::UiImage* image = raysImage.Get()) tweens.Fade(*image, 0.0f, kRaysOut).SetEase(engine::Ease::InOutQuad);
}
