/*
 * Drives the collapsible bar from events and from its arrow. OnShowInfo takes the selected record,
 * ShowInfo fills the parts from it, and ResizeInfoBar starts the width tween and reports on the
 * bus whether the bar counts as expanded. Whether the bar is open is read from its present width,
 * which lags behind the tween, so a caller that is opening it has to tell ShowInfo so. The last
 * open or closed state is kept in the preferences and read back in OnEnable.
 */
#include "ui/info_bar/info_bar.h"

#include "core/events/event_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/prefs/zr_player_prefs.h"
#include "core/sound/audio_manager.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"

void InfoBar::OnEnable() {
    Listen(events::ShowInfo, &InfoBar::OnShowInfo);
    Listen(events::SellItem, &InfoBar::OnSaleConfirmed);
    Listen(events::OpenInfoBar, [this] {
        // OpenInfoBar works as a toggle and would close a bar that is already open, so the event
        // is dropped then.
        if (!IsOpen()) OpenInfoBar(false);
    });
    Listen(events::CloseInfoBar, &InfoBar::CloseInfoBar);
    if (engine::Object* o = noneSelected.Get()) o->SetActive(true);
    if (engine::Object* o = infoItems.Get()) o->SetActive(false);
    if (engine::Object* o = buttons.Get()) o->SetActive(false);
    // The bar comes back as it was last left; a player who never touched it finds it open.
    const bool wanted = ZRPlayerPrefs::GetBool(kStatusKey, true);
    if (wanted) {
        if (!IsOpen()) AnimateArrow(true);
        ShowInfo("", true);
    } else if (IsOpen()) {
        AnimateArrow(false);
        ResizeInfoBar(true);
    }
}

bool InfoBar::IsOpen() const {
    const engine::Transform* bar = infoBar.Get();
    // The width is what the tween has reached so far: a closing bar counts as open until it is
    // down to minWidth.
    return bar && bar->SizeDelta().x > minWidth;
}

void InfoBar::OnShowInfo(const EventDataShowInfoBar* payload) {
    // After MarkSale one empty payload is swallowed, so it does not clear what the bar shows after
    // the sale. A payload with a record goes through and drops the mark.
    if (!payload && pendingSale) {
        pendingSale = false;
        return;
    }
    pendingSale = false;
    TakeRecord(payload);
    ShowInfo("", false);
}

void InfoBar::ShowInfo(const std::string& customMessage, bool barOpening) {
    engine::Object* none = noneSelected.Get();
    engine::Object* items = infoItems.Get();
    engine::Object* actions = buttons.Get();
    // A closed bar shows nothing, but OnShowInfo has already taken the record, so the next opening
    // shows the latest selection. barOpening is needed because the width is still at minWidth when
    // an opening starts.
    if (!IsOpen() && !barOpening) {
        for (engine::Object* o : {none, items, actions})
            if (o) o->SetActive(false);
        return;
    }
    if (!infoBarData) {
        if (none) none->SetActive(true);
        if (items) items->SetActive(false);
        if (actions) actions->SetActive(false);
    } else {
        const ShownItem& shown = *infoBarData;
        if (none) none->SetActive(false);
        if (items) items->SetActive(true);
        if (actions) actions->SetActive(false);
        if (engine::Object* undo = undoButton.Get()) undo->SetActive(false);
        ShowSellButton(shown);
        if (actions && SellButtonShown(shown)) actions->SetActive(true);
        const bool consumable = shown.itemType == ItemType::Consumable;
        if (engine::Object* collect = collectButton.Get()) collect->SetActive(consumable);
        if (actions && consumable) actions->SetActive(true);
        SetPicture(shown);
        if (engine::Label* name = txtItemName.Get())
            name->text = shown.orderInChain == 0 ? shown.itemName
                                                 : shown.itemName + " - Level " + std::to_string(shown.orderInChain);
        if (engine::Label* hint = txtMessage.Get()) {
            hint->text = customMessage.empty() ? shown.message : customMessage;
            // With a price or a collect button the hint takes subjectTextWidth, which leaves the
            // buttons their place; otherwise it takes the single-line width.
            const bool beside = shown.sellAmount != 0 || consumable;
            hint->transform().SetSizeDelta(
                {beside ? subjectTextWidth : subjectTextWidthSingleLine, hint->transform().SizeDelta().y});
        }
    }
    ResizeInfoBar(false);
}

void InfoBar::ResizeInfoBar(bool closing) {
    engine::Transform* bar = infoBar.Get();
    if (!bar) return;
    resize_.Kill();
    resize_ = engine::Tweens(*this)
                  .Size(*bar, {closing ? minWidth : normalWidth, normalHeight}, kResizeSeconds)
                  .SetEase(engine::Ease::OutBack);
    const engine::Label* hint = txtMessage.Get();
    const engine::Object* none = noneSelected.Get();
    const float hintHeight = hint ? engine::PreferredSizeOf(hint->object()).y : 0.0f;
    // The bar reports itself expanded when an item is shown and its hint stands at least
    // kLeastHintHeight high; closing reports false. The height depends on the text, so ShowInfo
    // sets the hint before it comes here.
    if (EventMonitor* bus = EventMonitor::Instance())
        bus->TriggerEvent(events::InfoBarExpanded,
                          !closing && hintHeight >= kLeastHintHeight && none && !none->ActiveSelf());
}

void InfoBar::OpenInfoBar(bool fromButtonClick) {
    if (fromButtonClick)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    if (IsOpen()) {
        CloseInfoBar();
        return;
    }
    AnimateArrow(true);
    ShowInfo("", true);
    ZRPlayerPrefs::SetBool(kStatusKey, true);
    ZRPlayerPrefs::Flush();
}

// If the undo button is showing, the record is dropped too, so the next opening finds nothing
// selected unless a new record has come in.
void InfoBar::CloseInfoBar() {
    AnimateArrow(false);
    // A closed bar ends the chance to undo a sale.
    if (engine::Object* undo = undoButton.Get(); undo && undo->ActiveSelf()) infoBarData.reset();
    for (const auto* part : {&noneSelected, &infoItems, &buttons})
        if (engine::Object* o = part->Get()) o->SetActive(false);
    ResizeInfoBar(true);
    ZRPlayerPrefs::SetBool(kStatusKey, false);
    ZRPlayerPrefs::Flush();
}

void InfoBar::AnimateArrow(bool opening) {
    engine::Transform* arrow = arrowOpen.Get();
    engine::UiImage* image = arrowImage.Get();
    if (!arrow || !image) return;
    arrow_.Kill();
    engine::Tweens tweens(*this);
    engine::Transform& face = image->transform();
    // With arrowPosX 10 and arrowMovePosX 5, opening first slides the picture to 15 and closing
    // slides it to 0.
    const float out = opening ? arrowPosX + arrowMovePosX : arrowPosX - 2.0f * arrowMovePosX;
    arrow_ = tweens.MakeSequence();
    arrow_.Append(tweens.MoveAnchoredX(face, out, kArrowStepSeconds));
    arrow_.Append(tweens.Size(*arrow, opening ? kArrowOpenBox : kArrowClosedBox, kArrowStepSeconds)
                      .SetEase(engine::Ease::InOutSine));
    arrow_.Join(tweens.Fade(*image, kArrowFadedAlpha, kArrowStepSeconds).SetEase(engine::Ease::Linear));
    // The callback holds a handle and not the reference, so a picture destroyed during the tween
    // is skipped. The turn sits between the two fades, when the picture is at its faintest.
    const engine::Handle<engine::Transform> turned = &face;
    arrow_.AppendCallback([turned, opening] {
        if (engine::Transform* t = turned.Get()) t->SetLocalEuler({0.0f, 0.0f, opening ? 180.0f : 0.0f});
    });
    arrow_.Append(tweens.MoveAnchoredX(face, opening ? 0.0f : arrowPosX, kArrowStepSeconds));
    arrow_.Join(tweens.Fade(*image, 1.0f, kArrowStepSeconds).SetEase(engine::Ease::Linear));
}
