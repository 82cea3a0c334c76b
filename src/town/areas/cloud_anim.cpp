/*
 * Takes an area's clouds from locked to ready to open, guided by the player's two sets of area
 * numbers. OnEnable picks up an area that is already ready, and the AreaReadyToUnlock event one
 * that becomes so later; both show the ready look. A tap then either opens the area through
 * Unlock, which changes the sets, tells the listeners and ends by switching the object off, or
 * plays Wiggle with a message.
 */
#include "town/areas/cloud_anim.h"

#include <algorithm>
#include <string>

#include "config/config_monitor.h"
#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/modals/modal_monitor.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "core/waitlist/waitlist_monitor.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "player/user_data.h"
#include "player/user_monitor.h"

namespace {

bool Holds(const std::vector<std::int32_t>& list, std::int32_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
}

}  // namespace

template <class F>
void CloudAnim::ForEachCloud(F&& f) {
    // A handle whose animator is gone gives null and is passed over.
    for (auto* group : {&clouds1, &clouds2, &clouds3})
        for (auto& cloud : *group)
            if (engine::Animator* a = cloud.Get()) f(*a);
}

std::int32_t CloudAnim::OpeningLevel(std::int32_t area) {
    // With no level config the answer is 0 as well, and the sign then reads 0. If level 3 lists
    // area 2 and level 5 lists areas 3 and 4, area 4 gives 5.
    const auto levels = ConfigMonitor::Instance()->GetXpLevelConfig();
    if (!levels) return 0;
    for (const XpAndLevel& level : levels->levels)
        if (Holds(level.unlockedAreas, area)) return level.level;
    return 0;
}

void CloudAnim::Awake() {
    // Taken before a wiggle can change the scale, as Wiggle returns to this value.
    initScale = transform().LocalScale();
    user = UserMonitor::Instance()->userData.get();
    if (engine::Object* l = locked.Get()) l->SetActive(true);
    if (engine::Object* u = unlocked.Get()) u->SetActive(false);
    if (engine::Label* text = levelText.Get()) text->SetText(std::to_string(OpeningLevel(areaIndex)));
}

void CloudAnim::OnEnable() {
    // The pointer does not own the player's data, so it is fetched afresh at each enabling.
    user = UserMonitor::Instance()->userData.get();
    Listen(events::AreaReadyToUnlock, &CloudAnim::OnAreaReadyToUnlock);
    if (Ready()) {
        ShowReadyLook();
        RaiseUnlockTap();
    }
}

void CloudAnim::OnDisable() {
    // A flag left set by a drag cut short here would make OnPointerClick ignore taps.
    dragging = false;
}

bool CloudAnim::Ready() const {
    // False without a user, which lets Unlock use the pointer unchecked after this test.
    return user && user->areasReadyToUnlock.contains(areaIndex);
}

void CloudAnim::ShowReadyLook() {
    ForEachCloud([](engine::Animator& a) { a.SetBool(kIndication, true); });
    if (engine::Object* l = locked.Get()) l->SetActive(false);
    if (engine::Object* u = unlocked.Get()) u->SetActive(true);
}

void CloudAnim::RaiseUnlockTap() {
    // Sent only for area 1 while exactly one area is open.
    if (areaIndex == 1 && user && user->unlockedAreas.size() == 1)
        EventMonitor::Instance()->TriggerEvent(events::AreaUnlockTap);
}

void CloudAnim::OnAreaReadyToUnlock(const EventDataInt& e) {
    if (e.value != areaIndex) return;
    ShowReadyLook();
    // The camera visits the area once no modal (the level-up celebration) stands in front of it.
    const glm::vec3 at = transform().Position();
    // The callback carries a copy of the position, so it does not need the clouds when its turn
    // comes.
    if (WaitlistMonitor* waitlist = WaitlistMonitor::Instance())
        waitlist->AddNewWaitlist(
            [at] {
                EventDataMoveCam move;
                move.to = at;
                move.time = kCameraSeconds;
                move.zoom = kCameraZoom;
                move.ease = engine::Ease::InOutQuad;
                EventMonitor::Instance()->TriggerEvent(events::MoveCam, move);
            },
            WaitlistType::None, "MergeBoardScene", 0, 0, true, Priority::NORMAL);
    RaiseUnlockTap();
}

void CloudAnim::OnPointerClick(engine::PointerEventData&) {
    if (dragging) return;
    // Tested before scaling, so a wiggle still playing does not hold up the opening.
    if (Ready()) return Unlock();
    if (scaling) return;
    Wiggle();
}

void CloudAnim::Unlock() {
    scaling = true;
    // Both sets change before AreaUnlock goes out, so its listeners already find the area open.
    user->unlockedAreas.insert(areaIndex);
    user->areasReadyToUnlock.erase(areaIndex);
    EventMonitor& bus = *EventMonitor::Instance();
    bus.TriggerEvent(events::AreaUnlock);  // the board takes the area's cells before anything is put on them
    UserMonitor::Instance()->AddLockedItemsOnAreaUnlock(areaIndex);
    ForEachCloud([](engine::Animator& a) { a.SetBool(kIndication, false); });
    if (engine::Object* l = locked.Get()) l->SetActive(false);
    if (engine::Object* u = unlocked.Get()) u->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayLocalisedClip(Paths::AudioPaths::AREA_UNLOCK, kUnlockVolume, transform().Position());

    // The clouds go one after another, each group a little faster than the one before.
    engine::Tweens tweens(*this);
    engine::Sequence blow = tweens.MakeSequence();
    // The count runs on through all three groups and is not reset.
    int a = 0;
    const auto group = [&](std::vector<engine::Handle<engine::Animator>>& clouds, float step) {
        for (auto& cloud : clouds) {
            // Each wait adds to those before it, so the gaps widen: in the first group they are 0,
            // 0.01, 0.02 and 0.03 seconds, and the fourth cloud leaves at 0.06.
            blow.AppendInterval(static_cast<float>(a) * step);
            blow.AppendCallback([cloud] {
                if (engine::Animator* c = cloud.Get()) c->SetBool(kBlow, true);
            });
            // Done at once, not in the sequence, so clouds still waiting are lifted to the upper
            // layer too.
            if (engine::Animator* c = cloud.Get())
                if (c->object().ChildCount() > 0)
                    if (auto* rend = c->object().Child(0).Get<engine::SpriteRenderer>())
                        rend->sortingLayer = kCloudsLayer;
            ++a;
        }
    };
    group(clouds1, kFirstGroupStep);
    group(clouds2, kSecondGroupStep);
    group(clouds3, kThirdGroupStep);
    // Counted from the last cloud's start, to let it blow away before the whole object is switched
    // off.
    blow.AppendInterval(kGoneAfter);
    const engine::Handle<engine::Object> self = &object();
    blow.AppendCallback([self] {
        if (engine::Object* o = self.Get()) o->SetActive(false);
    });
    sequence_ = blow;
}

void CloudAnim::Wiggle() {
    scaling = true;
    engine::Tweens tweens(*this);
    engine::Sequence wiggle = tweens.MakeSequence();
    // Both targets come from initScale, not the present scale, so repeated wiggles cannot shrink
    // the clouds bit by bit.
    wiggle.Append(tweens.Scale(transform(), initScale * kWiggle, kWiggleInSeconds).SetEase(engine::Ease::InOutQuad));
    wiggle.Append(tweens.Scale(transform(), initScale, kWiggleOutSeconds).SetEase(engine::Ease::InOutQuad));
    // Further taps on a locked area are ignored until here, 0.13 + 0.17 = 0.3 seconds after the
    // first.
    wiggle.AppendCallback([this] { scaling = false; });
    sequence_ = wiggle;
    ModalMonitor::Instance()->OpenFloatMessage(
        "Reach level " + std::to_string(OpeningLevel(areaIndex)) + " to unlock this area", kToastSeconds);
}
