#pragma once
// The shop: one horizontal scroll view with four sections side by side, the daily deals, chests, coins and gems,
// each a row of shop cards. The daily deals are the player's own, drawn anew at every UTC midnight of the device
// clock and once a day for gems; the other sections come from the shop configurations. The tabs follow the
// scroll position, and a tab, a "+" of the shop's counters or the section asked for at opening scrolls the view to
// that section. After a coin pack coins fly from the card to the shop's coin counter; after a gem pack gems
// burst.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/economy_config.h"
#include "config/shop_section.h"
#include "core/events/event_payloads.h"
#include "core/modals/base_modal.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "player/user_data.h"
#include "ui/shop/shop_card.h"
#include "ui/shop/shop_nav_button.h"
#include "ui/ui_burst.h"

class ShopModal : public BaseModal {
public:
    static constexpr std::int32_t kCountdownUnits = 2;
    static constexpr double kSecondsPerDay = 86'400.0;
    static constexpr float kScrollSeconds = 0.35f;
    static constexpr float kCollectVolume = 0.05f;
    static constexpr float kCoinEverySeconds = 0.2f;
    static constexpr float kCoinPopSeconds = 0.3f;
    static constexpr float kCoinFlySeconds = 0.7f;
    static constexpr float kRefreshBoxScale = 0.8f;
    static constexpr float kCoinSize = 44.0f;  // design pixels

    // Set on the template, in display order.
    std::vector<engine::Handle<ShopCard>> dailyDeals, chests, coins, gems;
    engine::Handle<ShopNavButton> coinsButton, gemsButton, chestsButton, dailyDealsButton;
    engine::Handle<engine::Object> coinsSection, gemsSection, chestsSection, dailyDealsSection;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Object> viewPort, scrollContent;
    std::vector<std::string> coinsSprites, gemsSprites;  // card pictures by slot
    engine::Handle<engine::Object> adButton, spinner;    // a refresh by video that the shop never offers
    engine::Handle<engine::Object> refresGemsButton;
    engine::Handle<engine::Label> refreshGemsText;
    engine::Handle<engine::Label> timer;
    std::string coinIconSprite;  // one flying coin
    engine::Handle<engine::Object> coinsHUD, gemsHud, energyHud;
    engine::Handle<engine::Object> refreshBox;
    engine::Handle<UiBurst> gemEffect;

    UserData* user = nullptr;
    float refreshTimeLeft = 0.0f;  // seconds to the next daily draw
    std::shared_ptr<const ShopConfig> chestsShopConfig, coinsShopConfig, gemsShopConfig;
    std::shared_ptr<const DailyDealsConfig> dailyDealsConfig;
    bool firstOpen = true;
    float dailyDealsSectionPosition = 0.0f, chestsSectionPosition = 0.0f, coinsSectionPosition = 0.0f,
          gemsSectionPosition = 0.0f;
    bool waitingForAd = false, giveRewards = false, isInvoking = false;
    std::int32_t spreadX = 60, spreadY = 60;
    std::int32_t minRefreshBoxWidth = 125, maxRefreshBoxWidth = 165;
    // The layout of the scroll content, in design pixels: the sections stand side by side, each as wide as its
    // shown cards (the deals at least as wide as their heading row), the cards in a row under the heading.
    glm::vec2 cardSize{150.0f, 236.0f};
    float cardSpacing = 12.0f;
    float sectionPadding = 14.0f;
    float sectionGap = 28.0f;
    float headerHeight = 48.0f;
    float dealsLeastWidth = 580.0f;

    void Initialize(ShopSection section);
    void OnClickRefreshUsingGems();
    void OnClickDailyDeals(bool fromButtonClick);
    void OnClickChests(bool fromButtonClick);
    void OnClickCoins(bool fromButtonClick);
    void OnClickGems(bool fromButtonClick);
    void OnScroll();
    void ShowCoinsAnim(const EventDataInt& order);
    void ShowGemsAnim();
    // The content offset that centres a section.
    float SectionPosition(ShopSection section) const;
    void ScrollTo(ShopSection section, bool animate);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void DailyReset();
    void UpdateDailyDealsCards();
    void FillSection(const std::vector<engine::Handle<ShopCard>>& slots, const ShopConfig* config,
                     const std::vector<std::string>* pictures, ShopSection section);
    void ComputeSectionPositions();
    void LayOut();
    void Highlight(ShopNavButton* chosen);
    float SecondsToNextDraw() const;
    engine::Routine FlyCoins(glm::vec3 from, glm::vec3 to, std::int32_t count);

    engine::Tween scrolling_;
    engine::Connection scrolled_;
};
