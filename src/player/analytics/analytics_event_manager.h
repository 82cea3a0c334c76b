#pragma once
// The one gateway to the analytics service. Every event is dropped, without notice, until the service has
// answered that it is available; the answer is asked for once, at start-up.
#include <cstdint>
#include <string>
#include <vector>

#include "config/game_currency.h"
#include "core/services/singleton.h"
#include "platform/analytics.h"
#include "player/analytics/gem_or_coin_spent_event.h"
#include "player/analytics/shop_event.h"

class AnalyticsEventManager : public Singleton<AnalyticsEventManager> {
public:
    bool isReady = false;

    // Asks the service whether it can be used; events flow once it answers yes.
    void Initialize();

    void LogBasicEvent(const std::string& name);
    void LogParameterEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters);
    void LogParameterEvent(const std::string& name, const std::string& parameter, std::int64_t value);
    void LogParameterEvent(const std::string& name, const std::string& parameter, const std::string& value);

    void LogLevelUpEvent(std::int32_t levelReached);
    void LogXpCollect(std::int32_t xpLevel);
    void LogPanLockEvent(bool isLocked);
    // `notifType` is the notification kind's number; an unknown number is reported as the empty label.
    void LogOnNotificationClick(std::int32_t notifType);
    void LogMakeRecipeEvent(const std::string& recipeName);
    void LogInstallBuildingEvent(const std::string& entityName);
    void LogFactoryTapEvent(const std::string& factoryName);
    void LogChainCompleteEvent(const std::string& itemName);
    void LogItemSellEvent(std::int32_t itemLevel, std::int32_t coinsReceived, const std::string& itemChain);
    void LogSellUndoEvent(std::int32_t itemLevel, std::int32_t coinsReceived, const std::string& itemChain);
    void LogPurchaseEvent(std::int64_t gemsAmount, double dollarAmount, const std::string& productID);
    // Reports the merges of this session under its number, then starts the next session's count; the counters
    // move on even while events are dropped.
    void LogItemsMergedInOneSessionEvent();

    // Spending on a skip of a building's timer; nothing spent is a free skip.
    void LogCoinOrGemSpentEvent(GemOrCoinSpentEvent spentEvent, GameCurrency gameCurrency, std::int32_t currencySpent,
                                const std::string& entityName);
    // Spending that bought items (a chest's timer, the shop); nothing spent is a free skip.
    void LogCoinOrGemSpentEvent(GemOrCoinSpentEvent spentEvent, GameCurrency gameCurrency, std::int32_t currencySpent,
                                float itemsReceived, const std::string& packID);
    void LogGemOrCoinSpentEvent(GemOrCoinSpentEvent spentEvent, bool isCoinSpent, std::int32_t currencyAmount,
                                std::int32_t intValue, const std::string& itemChain);
    void LogShopEvent(ShopEvent type, bool isCoinSpent, const std::string& packID, std::int32_t intValue);

private:
    void Send(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters);
};
