/*
 * Fills the shop's cards, places them in a row of sections and keeps scroll position, tabs and
 * countdown in agreement. Initialize drives the opening: it settles the daily draw, fills the
 * cards, lays them out, derives one scroll offset per section and jumps to the requested one.
 * Those offsets are shared state: ScrollTo aims at them and OnScroll compares the content position
 * with them to choose a tab, so they must be computed again after each layout change. The
 * countdown is kept in refreshTimeLeft and leads to DailyReset when it runs out.
 */
#include "ui/shop/shop_modal.h"

#include <algorithm>
#include <chrono>

#include "config/config_monitor.h"
#include "core/events/events.h"
#include "core/paths/paths.h"
#include "core/sound/audio_manager.h"
#include "core/time/zr_time.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout.h"
#include "player/analytics/analytics_event_manager.h"
#include "player/rewards/roll_generator.h"
#include "player/user_monitor.h"
#include "ui/ui_pictures.h"

namespace {

// Together with kTabSlack this keeps the deals tab chosen while the content is pulled up to 50
// pixels past the section's offset.
constexpr float kDealsSlack = 40.0f;  // how far past its centre the first section still counts as shown
constexpr float kTabSlack = 10.0f;

void PlayClip(std::string_view clip, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, volume);
}

// Flooring to whole days drops the time of day, so 17:20 UTC gives 00:00 UTC of the same day.
DateTime TodayUtcMidnight() {
    return std::chrono::floor<std::chrono::days>(ZRTime::DeviceUtcNow());
}

float Width(const engine::Object& o) {
    return o.transform().Rect().size.x;
}

}  // namespace

void ShopModal::Awake() {
    BaseModal::Awake();
    firstOpen = true;
}

void ShopModal::OnEnable() {
    Listen(events::CoinsShopAnim, &ShopModal::ShowCoinsAnim);
    Listen(events::GemsShopAnim, &ShopModal::ShowGemsAnim);
    Listen(events::OpenCoinsShop, [this] { ScrollTo(ShopSection::Coins, true); });
    Listen(events::OpenGemsShop, [this] { ScrollTo(ShopSection::Gems, true); });
    waitingForAd = false;
    giveRewards = false;
    isInvoking = false;
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) dailyDealsConfig = configs->GetDailyDealsConfig();
    if (engine::Object* energy = energyHud.Get()) energy->SetActive(false);
    // Each activation connects anew and OnDisable disconnects, so OnScroll does not run from
    // scroll changes while the shop is disabled.
    if (engine::ScrollRect* scroll = scrollRect.Get())
        scrolled_ = scroll->ValueChanged().Connect([this](glm::vec2) { OnScroll(); });
}

void ShopModal::OnDisable() {
    scrolled_.Disconnect();
    scrolling_.Kill();
}

// The result is negative once the draw time has passed, which is what the callers test for.
// Without a user it is 0, and Update then leaves the countdown at rest.
float ShopModal::SecondsToNextDraw() const {
    if (!user) return 0.0f;
    return static_cast<float>(std::chrono::duration<double>(user->nextDailyDealsTime - ZRTime::DeviceUtcNow()).count());
}

// Draws new deals, sets the next draw to the coming UTC midnight and gives back the gem refresh. A
// reset at 23:50 UTC therefore leaves 600 seconds to the next one, not a full day.
void ShopModal::DailyReset() {
    UserMonitor* monitor = UserMonitor::Instance();
    if (!monitor || !user) return;
    monitor->UpdateDailyDeals();
    user->nextDailyDealsTime = TodayUtcMidnight() + std::chrono::days(1);
    user->dailydealsRefreshCount = 1;
    UpdateDailyDealsCards();
    if (engine::Object* button = refresGemsButton.Get()) button->SetActive(true);
}

void ShopModal::Initialize(ShopSection section) {
    if (UiBurst* burst = gemEffect.Get()) {
        burst->Stop();
        burst->object().SetActive(false);
    }
    if (UserMonitor* monitor = UserMonitor::Instance()) user = monitor->GetUser();
    if (ConfigMonitor* configs = ConfigMonitor::Instance()) {
        chestsShopConfig = configs->GetShopConfig(ShopSection::Chests);
        coinsShopConfig = configs->GetShopConfig(ShopSection::Coins);
        gemsShopConfig = configs->GetShopConfig(ShopSection::Gems);
        if (!dailyDealsConfig) dailyDealsConfig = configs->GetDailyDealsConfig();
    }
    if (engine::Object* o = spinner.Get()) o->SetActive(false);
    if (!user) return;

    // The refresh button and OnClickRefreshUsingGems both test for exactly 1, so a count of 0 has
    // to be raised or the refresh could not be used.
    if (user->dailydealsRefreshCount == 0) user->dailydealsRefreshCount = 1;
    // An overdue reset has to come before the button and the cards are set below, since it
    // replaces the deals and puts the refresh count back to 1.
    if (SecondsToNextDraw() < 0.0f) DailyReset();
    refreshTimeLeft = SecondsToNextDraw();

    if (engine::Object* o = adButton.Get()) o->SetActive(false);
    if (engine::Object* box = refreshBox.Get()) {
        box->transform().SetSizeDelta({static_cast<float>(minRefreshBoxWidth), box->transform().SizeDelta().y});
        box->transform().SetLocalScale(glm::vec3(kRefreshBoxScale));
    }
    if (engine::Object* button = refresGemsButton.Get()) button->SetActive(user->dailydealsRefreshCount == 1);
    if (engine::Label* price = refreshGemsText.Get())
        price->text = std::to_string(dailyDealsConfig ? dailyDealsConfig->refreshCost : 0);

    // Chest cards take their slots in list order; slots beyond the options stay as they are.
    if (chestsShopConfig) {
        std::size_t slot = 0;
        for (const ShopOption& option : chestsShopConfig->shopOptions) {
            if (slot >= chests.size()) break;
            // The slot advances even when its handle is empty, so an option keeps the card at its
            // own place in the list and is not moved on to the next one.
            if (ShopCard* card = chests[slot++].Get())
                card->Initialize(option, ui_pictures::ItemPicture(option.itemId.value_or("")), option.order,
                                 ShopSection::Chests);
        }
    }
    FillSection(coins, coinsShopConfig.get(), &coinsSprites, ShopSection::Coins);
    FillSection(gems, gemsShopConfig.get(), &gemsSprites, ShopSection::Gems);
    UpdateDailyDealsCards();

    // The order matters from here on: the layout sets the widths, the section offsets are computed
    // from those widths, and the scroll needs the offsets.
    LayOut();
    if (firstOpen) {
        if (engine::Object* content = scrollContent.Get()) engine::LayoutSystem::Rebuild(*content);
        firstOpen = false;
    }
    ComputeSectionPositions();
    ScrollTo(section, false);
    OnScroll();
}

// Gives the option at each index to the card at the same index and hides the cards left over; a
// null config hides them all. The pictures pointer is read without a check, so it must not be
// null.
void ShopModal::FillSection(const std::vector<engine::Handle<ShopCard>>& slots, const ShopConfig* config,
                            const std::vector<std::string>* pictures, ShopSection section) {
    const std::size_t options = config ? config->shopOptions.size() : 0;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        ShopCard* card = slots[j].Get();
        if (!card) continue;
        card->object().SetActive(j < options);
        if (j >= options) continue;
        const ShopOption& option = config->shopOptions[j];
        // A slot beyond the picture list gets an empty path instead of reading past its end.
        const std::string picture = j < pictures->size() ? (*pictures)[j] : std::string();
        card->Initialize(option, picture, option.order, section);
    }
}

// Shows the player's current deals and passes the index in user->dailyDeals as the card's id. The
// number of visible cards may change, which alters the section's width and shifts the sections
// after it, so layout and offsets are renewed at the end.
void ShopModal::UpdateDailyDealsCards() {
    if (!user) return;
    for (std::size_t k = 0; k < dailyDeals.size(); ++k) {
        ShopCard* card = dailyDeals[k].Get();
        if (!card) continue;
        card->object().SetActive(k < user->dailyDeals.size());
        if (k >= user->dailyDeals.size()) continue;
        const ShopOption& deal = user->dailyDeals[k];
        card->Initialize(deal, ui_pictures::ItemPicture(deal.itemId.value_or("")), static_cast<std::int32_t>(k),
                         ShopSection::DailyDeals);
    }
    LayOut();
    ComputeSectionPositions();
}

// Places the active cards of each section from the left, then the sections themselves. With the
// default sizes, three deals need 2 * 14 + 3 * 150 + 2 * 12 = 502 pixels; the least width of 580
// wins, so the cards shift right by 39 and the next section starts at 580 + 28 = 608. Hidden cards
// are not counted and leave no hole.
void ShopModal::LayOut() {
    engine::Object* content = scrollContent.Get();
    if (!content) return;
    float x = 0.0f;
    const auto place = [&](const engine::Handle<engine::Object>& section,
                           const std::vector<engine::Handle<ShopCard>>& cards, float leastWidth) {
        engine::Object* s = section.Get();
        if (!s) return;
        std::int32_t shown = 0;
        for (const auto& slot : cards)
            if (ShopCard* card = slot.Get(); card && card->object().ActiveSelf()) {
                const float cx = sectionPadding + static_cast<float>(shown) * (cardSize.x + cardSpacing);
                engine::Transform& t = card->object().transform();
                t.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
                t.SetSizeDelta(cardSize);
                // Moving the cards down by half the heading's height centres them in the space
                // beneath it.
                t.SetAnchoredPosition({cx + cardSize.x * 0.5f, -headerHeight * 0.5f});
                ++shown;
            }
        const float cardsWidth = 2.0f * sectionPadding + static_cast<float>(shown) * cardSize.x +
                                 static_cast<float>(std::max(shown - 1, 0)) * cardSpacing;
        const float width = std::max(cardsWidth, leastWidth);
        // A section wider than its cards keeps them in its middle.
        const float shift = (width - cardsWidth) * 0.5f;
        for (const auto& slot : cards)
            if (ShopCard* card = slot.Get(); card && card->object().ActiveSelf()) {
                engine::Transform& t = card->object().transform();
                t.SetAnchoredPosition(t.AnchoredPosition() + glm::vec2(shift, 0.0f));
            }
        s->transform().SetSizeDelta({width, 0.0f});
        s->transform().SetAnchoredPosition({x + width * 0.5f, 0.0f});
        x += width + sectionGap;
    };
    place(dailyDealsSection, dailyDeals, dealsLeastWidth);
    place(chestsSection, chests, 0.0f);
    place(coinsSection, coins, 0.0f);
    place(gemsSection, gems, 0.0f);
    // The last section also added a gap, which is taken off again. If no section was placed, x is
    // 0 and the maximum keeps the width from going negative.
    content->transform().SetSizeDelta({std::max(x - sectionGap, 0.0f), 0.0f});
}

// Computes the content offset that brings each section's centre to the middle of the view, held
// within the scrollable range. With a view of 800 and a content of 2000, a section centred at 940
// gets 400 - 940 = -540, while one centred at 290 would get 110 and is clamped to 0. The lower
// limit is -1200; content narrower than the view makes both limits 0.
void ShopModal::ComputeSectionPositions() {
    const engine::Object* view = viewPort.Get();
    const engine::Object* content = scrollContent.Get();
    if (!view || !content) return;
    const float viewWidth = Width(*view);
    const float contentWidth = Width(*content);
    const auto position = [&](const engine::Handle<engine::Object>& section) {
        const engine::Object* s = section.Get();
        if (!s) return 0.0f;
        return std::clamp(viewWidth * 0.5f - s->transform().AnchoredPosition().x,
                          std::min(viewWidth - contentWidth, 0.0f), 0.0f);
    };
    dailyDealsSectionPosition = position(dailyDealsSection);
    chestsSectionPosition = position(chestsSection);
    coinsSectionPosition = position(coinsSection);
    gemsSectionPosition = position(gemsSection);
}

float ShopModal::SectionPosition(ShopSection section) const {
    switch (section) {
        case ShopSection::DailyDeals: return dailyDealsSectionPosition;
        case ShopSection::Chests: return chestsSectionPosition;
        case ShopSection::Coins: return coinsSectionPosition;
        case ShopSection::Gems: return gemsSectionPosition;
    }
    return 0.0f;
}

void ShopModal::ScrollTo(ShopSection section, bool animate) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    // Leftover scroll movement and an earlier tween are ended first, as either would go on
    // changing the position this call sets.
    scroll->StopMovement();
    scrolling_.Kill();
    const float to = SectionPosition(section);
    if (!animate) {
        scroll->SetContentPosition({to, scroll->ContentPosition().y});
        OnScroll();
        return;
    }
    // The tween may run after the scroll view is gone, so both of its lambdas check the handle
    // before use. The target was read once above and does not follow a later layout change.
    const engine::Handle<engine::ScrollRect> view = scroll;
    scrolling_ = engine::Tweens(*this)
                     .Value<float>(
                         *scroll, [view] { return view ? view->ContentPosition().x : 0.0f; },
                         [this, view](float x) {
                             if (engine::ScrollRect* s = view.Get()) s->SetContentPosition({x, s->ContentPosition().y});
                             OnScroll();
                         },
                         to, kScrollSeconds)
                     .SetEase(engine::Ease::OutCubic);
}

// The four tab methods work alike: the flag decides whether the tap sound plays, and the scroll
// happens either way.
void ShopModal::OnClickDailyDeals(bool fromButtonClick) {
    if (fromButtonClick) PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    ScrollTo(ShopSection::DailyDeals, true);
}
void ShopModal::OnClickChests(bool fromButtonClick) {
    if (fromButtonClick) PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    ScrollTo(ShopSection::Chests, true);
}
void ShopModal::OnClickCoins(bool fromButtonClick) {
    if (fromButtonClick) PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    ScrollTo(ShopSection::Coins, true);
}
void ShopModal::OnClickGems(bool fromButtonClick) {
    if (fromButtonClick) PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    ScrollTo(ShopSection::Gems, true);
}

// Chooses the tab from the content's offset, which falls as the view moves right. With the deals
// at 0, the chests at -540 and the coins at -1100, an offset of -300 picks the deals, and -535
// already picks the chests because it is within 10 pixels of them. One tab's lower limit is the
// next one's upper limit, so descending offsets leave no gap between tabs.
void ShopModal::OnScroll() {
    const engine::Object* content = scrollContent.Get();
    if (!content) return;
    const float x = content->transform().AnchoredPosition().x;
    const float contentWidth = Width(*content);
    ShopNavButton* chosen = nullptr;
    if (x - kTabSlack <= dailyDealsSectionPosition + kDealsSlack && x > chestsSectionPosition + kTabSlack)
        chosen = dailyDealsButton.Get();
    else if (x - kTabSlack <= chestsSectionPosition && x > coinsSectionPosition + kTabSlack)
        chosen = chestsButton.Get();
    else if (x - kTabSlack <= coinsSectionPosition && x > gemsSectionPosition + kTabSlack)
        chosen = coinsButton.Get();
    else if (x - kTabSlack <= gemsSectionPosition && x > -kDealsSlack - contentWidth)
        chosen = gemsButton.Get();
    // Outside all the ranges the previous highlight stays.
    if (chosen) Highlight(chosen);
}

void ShopModal::Highlight(ShopNavButton* chosen) {
    // OnScroll calls this for each change of position, so the work is skipped when the chosen tab
    // is already marked.
    if (chosen->selected && chosen->selected->object().ActiveSelf()) return;
    for (auto* tab : {&dailyDealsButton, &chestsButton, &coinsButton, &gemsButton}) {
        ShopNavButton* button = tab->Get();
        if (!button) continue;
        const bool on = button == chosen;
        if (engine::UiImage* marker = button->selected.Get()) marker->object().SetActive(on);
        if (engine::Label* name = button->tabName.Get()) {
            name->style.color = on ? button->bright : button->dark;
            name->style.outlineWidth = on ? button->outlinedText : button->normalText;
        }
    }
}

// Counts down by frame time instead of reading the clock each frame. A value of 0 or less stops
// the countdown until Initialize or OnApplicationPause sets it again.
void ShopModal::Update() {
    if (refreshTimeLeft <= 0.0f) return;
    refreshTimeLeft -= static_cast<float>(world().time().deltaTime);
    if (refreshTimeLeft <= 0.0f) {
        DailyReset();
        refreshTimeLeft = SecondsToNextDraw();
    }
    if (engine::Label* countdown = timer.Get())
        countdown->text =
            ZRTime::FormatTime(static_cast<std::int32_t>(std::max(refreshTimeLeft, 0.0f)), kCountdownUnits, true);
}

// Frame time does not measure the time spent in the background, so on return the countdown is
// taken from the clock again, after a reset if midnight has passed.
void ShopModal::OnApplicationPause(bool paused) {
    if (paused || !user) return;
    if (SecondsToNextDraw() <= 0.0f) DailyReset();
    refreshTimeLeft = SecondsToNextDraw();
}

void ShopModal::OnClickRefreshUsingGems() {
    PlayClip(Paths::AudioPaths::TAP_CLIP, kTapVolume);
    UserMonitor* monitor = UserMonitor::Instance();
    if (!user || !monitor || !dailyDealsConfig) return;
    const std::int32_t price = dailyDealsConfig->refreshCost;
    // A count of 1 means the refresh is still available. Using it raises the count to 2, which
    // blocks another until DailyReset sets it back to 1; too few gems also end the call before
    // anything is spent.
    if (user->dailydealsRefreshCount != 1 || user->gems < price) return;
    monitor->AddGems(-price, true);
    monitor->UpdateDailyDeals();
    UpdateDailyDealsCards();
    ++user->dailydealsRefreshCount;
    if (engine::Object* button = refresGemsButton.Get()) button->SetActive(false);
    if (AnalyticsEventManager* analytics = AnalyticsEventManager::Instance())
        analytics->LogGemOrCoinSpentEvent(GemOrCoinSpentEvent::DailyDealsRefresh, false, price, 0, "");
}

void ShopModal::ShowCoinsAnim(const EventDataInt& order) {
    PlayClip(Paths::AudioPaths::COLLECT_CLIP, kCollectVolume);
    // Orders start at 1, so order 1 means slot 0. An order of 0 would wrap to a huge unsigned
    // index, and the next line rejects it before the slot is used.
    const auto slot = static_cast<std::size_t>(order.value - 1);
    if (order.value < 1 || slot >= coins.size()) return;
    const ShopCard* card = coins[slot].Get();
    const engine::Object* counter = coinsHUD.Get();
    if (!card || !card->buyButton || !counter) return;
    const glm::vec3 from = card->buyButton->transform().Position();
    const glm::vec3 to = counter->transform().Position();
    // The first three packs send 5 coins, later ones 10.
    StartRoutine(FlyCoins(from, to, order.value <= 3 ? 5 : 10));
}

// Starts one coin every 0.2 seconds, each taking 0.3 to pop out and 0.7 to fly. Five coins start
// between 0 and 0.8 seconds, so the last lands after about 1.8. Both points are taken by value
// because the routine goes on after its caller has returned, and they do not follow later
// scrolling.
engine::Routine ShopModal::FlyCoins(glm::vec3 from, glm::vec3 to, std::int32_t count) {
    engine::Tweens tweens(*this);
    for (std::int32_t i = 0; i < count; ++i) {
        engine::Object& coin = world().CreateObject("Coin", &object());
        coin.transform().MakeRect();
        coin.transform().SetSizeDelta(glm::vec2(kCoinSize));
        coin.transform().SetPosition({from.x, from.y, 0.0f});
        coin.transform().SetLocalScale(glm::vec3(0.0f));
        auto& image = coin.Add<engine::UiImage>();
        image.sprite = engine::SpriteRef(coinIconSprite);
        image.preserveAspect = true;
        image.raycastTarget = false;
        // Taking off spreadX lets a coin scatter to either side of the start; dy has no such
        // shift.
        const float dx = static_cast<float>(static_cast<std::int32_t>(UniformIndex(2 * spreadX)) - spreadX);
        const float dy = static_cast<float>(UniformIndex(spreadY));
        // This is read after SetPosition because the pop moves in local coordinates from here,
        // whereas the flight to the counter uses world positions.
        const glm::vec3 start = coin.transform().LocalPosition();
        engine::Sequence flight = tweens.MakeSequence();
        flight.Append(tweens.Scale(coin.transform(), 1.0f, kCoinPopSeconds).SetEase(engine::Ease::OutBack));
        // Join runs this move along with the scaling; the flight appended next waits for the pop.
        flight.Join(tweens.MoveLocal(coin.transform(), start + glm::vec3(dx, dy, 0.0f), kCoinPopSeconds)
                        .SetEase(engine::Ease::Linear));
        flight.Append(tweens.Move(coin.transform(), to, kCoinFlySeconds).SetEase(engine::Ease::InOutCubic));
        // The coin is destroyed on landing, and the handle covers the case that it has gone
        // earlier, for instance with the shop, its parent.
        const engine::Handle<engine::Object> owned = &coin;
        flight.AppendCallback([owned] {
            if (engine::Object* live = owned.Get()) {
                live->SetActive(false);
                live->Destroy();
            }
        });
        co_await engine::Seconds(kCoinEverySeconds);
    }
}

void ShopModal::ShowGemsAnim() {
    PlayClip(Paths::AudioPaths::COLLECT_CLIP, kCollectVolume);
    UiBurst* burst = gemEffect.Get();
    if (!burst) return;
    // The burst rests inactive between uses, so it is activated before playing and switched off
    // again once its duration has passed.
    burst->object().SetActive(true);
    burst->Play();
    const engine::Handle<UiBurst> effect = burst;
    engine::Tweens(*this).MakeSequence().AppendInterval(burst->Duration()).AppendCallback([effect] {
        if (UiBurst* b = effect.Get()) {
            b->Stop();
            b->object().SetActive(false);
        }
    });
}
