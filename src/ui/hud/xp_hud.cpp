/*
 * Keeps the level number, meter and counter text in step with an XP amount, and runs the tooltip
 * of the next level's unlocks. An amount enters through ShowXp, from Start or from the steps of an
 * XP flight, and GetAndSetXpMeterInfo turns it into level, meter target and text. SetLevelInfo
 * refills the tooltip at each opening from the configs that Awake took, so Awake must have run by
 * then. tooltipOpen and closing decide which taps count while the scale tween runs.
 */
#include "ui/hud/xp_hud.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "config/config_monitor.h"
#include "core/events/events.h"
#include "engine/tween/tweens.h"
#include "player/user_monitor.h"
#include "ui/centred_row.h"
#include "ui/seams/board_scene_calls.h"
#include "ui/ui_pictures.h"

namespace {
constexpr const char* kTruckName = "Truck";
}  // namespace

void XpHUD::Awake() {
    if (engine::Object* tip = tooltip.Get()) {
        // The template's scale is the size OpenTooltip grows back to; it is read here, before the
        // first opening sets the scale to zero.
        tooltipScale = tip->transform().LocalScale();
        tip->SetActive(false);  // the template may leave it shown
    }
    scrollList.clear();
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) {
        buildingsConfig = configs->GetBuildingsConfig();
        xpLevelConfig = configs->GetXpLevelConfig();
    }
}

void XpHUD::OnEnable() {
    Listen(events::XpAnim, &XpHUD::ShowXpAnim);
    Listen(events::Tapped, &XpHUD::CloseTooltip);
    Listen(events::TapItem, &XpHUD::CloseTooltip);
    Listen(events::SelectObject, &XpHUD::CloseTooltip);
}

void XpHUD::Start() {
    CounterHUD::Start();
    if (user) ShowXp(user->xp);
}

void XpHUD::ShowXp(std::int64_t xp) {
    if (engine::Label* label = text.Get()) label->text = GetAndSetXpMeterInfo(xp);
}

void XpHUD::ShowXpAnim(const EventDataXpAnim& e) {
    if (!user) return;
    spdlog::info("uiPos: ({}, {})", e.screenPosition.x, e.screenPosition.y);
    HudFlyIn* flight = flyIn.Get();
    if (!flight) {
        ShowXp(user->xp);
        return;
    }
    // The wallet already holds the gain here, so it is taken off to find where the count begins:
    // with 120 XP held and e.xp of 20 the steps start from 100.
    const std::int64_t start = user->xp - e.xp;
    flight->Launch({e.screenPosition, e.xpLevel, start, e.xp, [this] { return Wallet(); },
                    [this](std::int64_t step) { ShowXp(step); }, [this] { ShowXp(Wallet()); }});
}

// The record's maxXp counts from zero XP, so above level 1 the previous level's maximum is taken
// off both amounts. With maxima of 100 and 300, 150 XP at level 2 gives gained 50, span 200, a
// share of 0.25 and the text "50/200". Without a UserMonitor the text comes back empty and the
// meter stays as it was.
std::string XpHUD::GetAndSetXpMeterInfo(std::int64_t newXp) {
    const UserMonitor* monitor = UserMonitor::Instance();
    if (!monitor) return {};
    const auto [current, record] = monitor->GetLevelForXp(newXp);
    std::int64_t span = record.maxXp;
    std::int64_t gained = newXp;
    if (current != 1) {
        const std::int64_t base = monitor->GetMaxXpForLevel(current - 1);
        gained = newXp - base;
        span -= base;
    }
    // Past the last level's XP there is nothing more to gain: the meter stays full.
    gained = std::clamp<std::int64_t>(gained, 0, std::max<std::int64_t>(span, 0));
    const float share = span > 0 ? static_cast<float>(gained) / static_cast<float>(span) : 1.0f;
    if (engine::Label* number = level.Get()) number->text = std::to_string(current);
    engine::UiImage* fill = fillImage.Get();
    engine::Transform* marker = fillImageRect.Get();
    if (fill && marker) {
        // A fill from 0 to 1 maps to minus to plus the half width around the centre: a fill of
        // 0.25 with a half width of 69 puts the marker at -34.5. Starting from the present fill
        // keeps marker and fill together when a new amount cuts off a running tween.
        marker->SetLocalPosition({fillImageHalfWidth * (fill->FillAmount() * 2.0f - 1.0f), kMarkerHeight, 0.0f});
        meter_.Kill();
        engine::Tweens tweens(*this);
        meter_ = tweens.MakeSequence();
        meter_.Append(tweens.Fill(*fill, share, kMeterSeconds).SetEase(engine::Ease::Linear));
        meter_.Join(tweens.MoveLocalX(*marker, (share * 2.0f - 1.0f) * fillImageHalfWidth, kMeterSeconds)
                        .SetEase(engine::Ease::Linear));
    }
    return std::to_string(span > 0 ? gained : span) + "/" + std::to_string(span);
}

void XpHUD::OnClickXp() {
    // While the tooltip shrinks, tooltipOpen is still true, so a tap then goes to CloseTooltip,
    // which ignores it.
    if (tooltipOpen)
        CloseTooltip();
    else
        OpenTooltip();
}

// Items are made on demand, start hidden and are kept for later openings. scrollItem and
// scrollContent must be set, which SetLevelInfo checks before it calls this.
engine::Transform& XpHUD::ListItem(std::size_t i) {
    while (scrollList.size() <= i) {
        engine::Object& copy = scrollItem(scrollContent->object());
        copy.SetActive(false);
        scrollList.emplace_back(&copy.transform());
    }
    return *scrollList[i];
}

bool XpHUD::SetLevelInfo() {
    // Everything is hidden first, because the next level may unlock fewer things than the one
    // shown before.
    for (auto& image : unlockedChests)
        if (image) image->object().SetActive(false);
    for (auto& item : scrollList)
        if (item) item->object().SetActive(false);
    const UserMonitor* monitor = UserMonitor::Instance();
    if (!monitor || !xpLevelConfig) return false;
    const std::int32_t next = monitor->GetCurrentLevel() + 1;
    // Levels count from 1, so next may equal the size of the array. Past this check the array is
    // also known not to be empty, which back() below needs.
    if (next < 1 || next > static_cast<std::int32_t>(xpLevelConfig->levels.size())) return false;
    // At the last level with its XP reached the level reads as the last one: there is no next level either.
    if (user && user->xp >= xpLevelConfig->levels.back().maxXp) return false;
    if (engine::Label* heading = levelInfoTxt.Get())
        heading->text = "Reach level " + std::to_string(next) + " to unlock:";
    const XpAndLevel& record = xpLevelConfig->levels[static_cast<std::size_t>(next - 1)];
    CentreRow(unlockedChests, std::min(record.chests.size(), unlockedChests.size()), kChestPitch);
    for (std::size_t i = 0; i < record.chests.size() && i < unlockedChests.size(); ++i) {
        if (!unlockedChests[i]) continue;
        unlockedChests[i]->sprite = engine::SpriteRef(ui_pictures::ItemPicture(record.chests[i]));
        unlockedChests[i]->object().SetActive(true);
    }
    if (!scrollItem || !scrollContent) return true;
    const auto show = [this](std::size_t i, const std::string& picture, const std::string& name) {
        engine::Transform& item = ListItem(i);
        if (item.object().ChildCount() < 2) return;
        if (auto* image = item.object().Child(0).Get<engine::UiImage>()) image->sprite = engine::SpriteRef(picture);
        if (auto* label = item.object().Child(1).Get<engine::Label>()) label->text = name;
        item.object().SetActive(true);
    };
    if (!record.unlockedBuildings.empty()) {
        for (std::size_t i = 0; i < record.unlockedBuildings.size(); ++i) {
            const SectionAndBuilding& b = record.unlockedBuildings[i];
            std::string name;
            if (buildingsConfig)
                if (const auto s = buildingsConfig->sections.find(b.sectionID); s != buildingsConfig->sections.end())
                    if (const auto t = s->second.buildingTypes.find(b.buildingID); t != s->second.buildingTypes.end())
                        name = t->second.buildingName.value_or("");
            show(i, ui_pictures::BuildingPicture(b.sectionID, b.buildingID), name);
        }
    } else if (next == board_scene_calls::TruckUnlockLevel()) {
        // The truck takes item 0, which is free because this branch runs when the level unlocks no
        // buildings.
        show(0, std::string(ui_pictures::kTruck), kTruckName);
    }
    return true;
}

void XpHUD::OpenTooltip() {
    engine::Object* tip = tooltip.Get();
    if (tooltipOpen || !tip) return;
    if (!SetLevelInfo()) return;
    PlayTap();
    tip->transform().SetLocalScale(glm::vec3(0.0f));
    tip->SetActive(true);
    tooltipOpen = true;
    closing = false;
    tooltipTween_.Kill();
    engine::Tweens tweens(*this);
    tooltipTween_ = tweens.MakeSequence();
    tooltipTween_.Append(
        tweens.Scale(tip->transform(), tooltipScale, kTooltipSeconds).SetEase(engine::Ease::InOutQuad));
}

void XpHUD::CloseTooltip() {
    engine::Object* tip = tooltip.Get();
    if (!tooltipOpen || closing || !tip) return;
    PlayTap();
    // tooltipOpen stays true until the callback has hidden the object, so neither an opening nor a
    // second close can cut into the shrinking.
    closing = true;
    tooltipTween_.Kill();
    engine::Tweens tweens(*this);
    tooltipTween_ = tweens.MakeSequence();
    tooltipTween_.Append(tweens.Scale(tip->transform(), 0.0f, kTooltipSeconds).SetEase(engine::Ease::InOutQuad));
    tooltipTween_.AppendCallback([this] {
        tooltipOpen = false;
        closing = false;
        if (engine::Object* t = tooltip.Get()) t->SetActive(false);
    });
}
