/*
 * Turns game actions into named events with typed parameters and hands them to the analytics
 * service. The public Log methods build a parameter list and end in Send, the one place that
 * checks isReady and calls the service. Initialize has to run first, and its answer may come later
 * through a callback; an event logged in between is lost, not queued. Spending is reported as
 * "coins_spent" or "gems_spent", with a "desc" parameter telling the reasons apart. The merge and
 * session counters live in UserData's shared state, not here.
 */
#include "player/analytics/analytics_event_manager.h"

#include <spdlog/spdlog.h>

#include "core/run_host.h"
#include "engine/core/handle.h"
#include "player/user_data.h"

using platform::AnalyticsParameter;
using Parameters = std::vector<AnalyticsParameter>;

namespace {

const char* SpentName(bool isCoinSpent) {
    return isCoinSpent ? "coins_spent" : "gems_spent";
}

// Any value other than Coins is reported as Gems, so a further currency would need its own case
// here and in the callers that pick SpentName.
const char* CurrencyType(GameCurrency currency) {
    return currency == GameCurrency::Coins ? "Coins" : "Gems";
}

}  // namespace

void AnalyticsEventManager::Initialize() {
    // Closes the gate again on a repeated call, so events are dropped until the new answer
    // arrives. Only the Available status opens it; the other outcomes just log a warning and leave
    // it closed.
    isReady = false;
    platform::Analytics* service = run_host::Analytics();
    if (!service) {
        spdlog::info("analytics: no service on this run");
        return;
    }
    // The answer may come after this service is gone; it then changes nothing.
    engine::Handle<AnalyticsEventManager> self(this);
    service->CheckAvailability([self](platform::AnalyticsStatus status, const std::string& detail) {
        AnalyticsEventManager* manager = self.Get();
        if (!manager) return;
        if (status == platform::AnalyticsStatus::Available) {
            manager->isReady = true;
        } else if (status == platform::AnalyticsStatus::CheckFailed) {
            spdlog::warn("analytics: the availability check failed: {}", detail);
        } else {
            spdlog::warn("analytics: not available ({})", detail);
        }
    });
}

void AnalyticsEventManager::Send(const std::string& name, const Parameters& parameters) {
    if (!isReady) return;
    // Fetched anew for each event rather than kept from Initialize, so no pointer to the service
    // is held between calls.
    platform::Analytics* service = run_host::Analytics();
    if (!service) return;
    if (parameters.empty()) {
        service->LogEvent(name);
    } else {
        service->LogEvent(name, parameters);
    }
}

void AnalyticsEventManager::LogBasicEvent(const std::string& name) {
    // The empty list makes Send pick the service's name-only LogEvent.
    Send(name, {});
}

void AnalyticsEventManager::LogParameterEvent(const std::string& name, const Parameters& parameters) {
    Send(name, parameters);
}

void AnalyticsEventManager::LogParameterEvent(const std::string& name, const std::string& parameter,
                                              std::int64_t value) {
    Send(name, {{parameter, value}});
}

void AnalyticsEventManager::LogParameterEvent(const std::string& name, const std::string& parameter,
                                              const std::string& value) {
    Send(name, {{parameter, value}});
}

void AnalyticsEventManager::LogLevelUpEvent(std::int32_t levelReached) {
    LogParameterEvent("level_up", "level_reached", std::int64_t{levelReached});
}

void AnalyticsEventManager::LogXpCollect(std::int32_t xpLevel) {
    LogParameterEvent("xp_collect", "level_xp", std::int64_t{xpLevel});
}

void AnalyticsEventManager::LogPanLockEvent(bool isLocked) {
    // Sent as the number 1 for locked and 0 for unlocked, which picks the integer overload.
    LogParameterEvent("pan_lock", "lock", std::int64_t{isLocked ? 1 : 0});
}

void AnalyticsEventManager::LogOnNotificationClick(std::int32_t notifType) {
    // The position in this table is the notification's number, so a new label belongs at the end;
    // one put in the middle would shift the meaning of those after it. Slot 0 only fills the place
    // of the unused number.
    static constexpr const char* kLabels[] = {"",           "energy refill",     "spawner ready", "chest ready",
                                              "inactivity", "factory installed", "crops ready"};
    constexpr std::int32_t kCount = sizeof(kLabels) / sizeof(kLabels[0]);
    // Both bounds are checked before indexing. With seven entries, 1 to 6 are valid: 3 gives
    // "chest ready", while 0, 7 and -1 give the empty label and the event is still sent.
    const std::string label = notifType > 0 && notifType < kCount ? kLabels[notifType] : "";
    LogParameterEvent("notif_click", "type", label);
}

void AnalyticsEventManager::LogMakeRecipeEvent(const std::string& recipeName) {
    LogParameterEvent("make_recipe", "entity_name", recipeName);
}

void AnalyticsEventManager::LogInstallBuildingEvent(const std::string& entityName) {
    LogParameterEvent("install_building", "entity_name", entityName);
}

void AnalyticsEventManager::LogFactoryTapEvent(const std::string& factoryName) {
    LogParameterEvent("factory_tap", "entity_name", factoryName);
}

void AnalyticsEventManager::LogChainCompleteEvent(const std::string& itemName) {
    LogParameterEvent("chain_complete", "item_name", itemName);
}

void AnalyticsEventManager::LogItemSellEvent(std::int32_t itemLevel, std::int32_t coinsReceived,
                                             const std::string& itemChain) {
    Send("item_sell", {{"item_level", std::int64_t{itemLevel}},
                       {"coins_received", std::int64_t{coinsReceived}},
                       {"item_chain", itemChain}});
}

void AnalyticsEventManager::LogSellUndoEvent(std::int32_t itemLevel, std::int32_t coinsReceived,
                                             const std::string& itemChain) {
    Send("item_sell_undo", {{"item_level", std::int64_t{itemLevel}},
                            {"coins_received", std::int64_t{coinsReceived}},
                            {"item_chain", itemChain}});
}

void AnalyticsEventManager::LogPurchaseEvent(std::int64_t gemsAmount, double dollarAmount,
                                             const std::string& productID) {
    Send("purchase", {{"gems_amount", gemsAmount}, {"dollar_val", dollarAmount}, {"pack_id", productID}});
}

void AnalyticsEventManager::LogItemsMergedInOneSessionEvent() {
    UserData::ClassWide& shared = UserData::Shared();
    // Send must come before the counters change, as it reads both. With session 4 and 12 merges it
    // reports 4 and 12, then leaves session 5 with 0 merges.
    Send("num_merges", {{"session_number", std::int64_t{shared.sessionCount}},
                        {"merge_counts", std::int64_t{shared.itemsMergedInOneSession}}});
    ++shared.sessionCount;
    shared.itemsMergedInOneSession = 0;
}

void AnalyticsEventManager::LogCoinOrGemSpentEvent(GemOrCoinSpentEvent spentEvent, GameCurrency gameCurrency,
                                                   std::int32_t currencySpent, const std::string& entityName) {
    // A free skip goes out under its own name without parameters, so neither the reason nor the
    // entity is recorded, and the spending events stay free of zero amounts from this method.
    if (currencySpent == 0) {
        LogBasicEvent("free_skip");
        return;
    }
    // Only the two building skips have a text here; any other reason is sent with an empty "desc".
    // A production skip for 5 gems becomes "gems_spent" with desc "production_skip", currency_type
    // "Gems" and Num 5.
    const char* desc = spentEvent == GemOrCoinSpentEvent::ProductionSkip  ? "production_skip"
                       : spentEvent == GemOrCoinSpentEvent::ConstructSkip ? "construct_skip"
                                                                          : "";
    Send(SpentName(gameCurrency == GameCurrency::Coins), {{"desc", std::string(desc)},
                                                          {"currency_type", std::string(CurrencyType(gameCurrency))},
                                                          {"Num", std::int64_t{currencySpent}},
                                                          {"entityName", entityName}});
}

void AnalyticsEventManager::LogCoinOrGemSpentEvent(GemOrCoinSpentEvent spentEvent, GameCurrency gameCurrency,
                                                   std::int32_t currencySpent, float itemsReceived,
                                                   const std::string& packID) {
    if (currencySpent == 0) {
        LogBasicEvent("free_skip");
        return;
    }
    // This overload knows a different pair of reasons from the one above, so passing
    // ProductionSkip here would give an empty "desc". The extra itemsReceived argument is what
    // selects between the two.
    const char* desc = spentEvent == GemOrCoinSpentEvent::ChestTimer       ? "chest_timer"
                       : spentEvent == GemOrCoinSpentEvent::PurchaseInShop ? "shop"
                                                                           : "";
    Send(SpentName(gameCurrency == GameCurrency::Coins), {{"desc", std::string(desc)},
                                                          {"currency_type", std::string(CurrencyType(gameCurrency))},
                                                          {"Num", std::int64_t{currencySpent}},
                                                          {"Val", double{itemsReceived}},
                                                          {"packID", packID}});
}

void AnalyticsEventManager::LogGemOrCoinSpentEvent(GemOrCoinSpentEvent spentEvent, bool isCoinSpent,
                                                   std::int32_t currencyAmount, std::int32_t intValue,
                                                   const std::string& itemChain) {
    // The shared parameters are built once and each case picks those that apply. Unlike the two
    // methods above, an amount of 0 is not turned into "free_skip" but sent as it is.
    const AnalyticsParameter amount{"currency_amt", std::int64_t{currencyAmount}};
    const AnalyticsParameter level{"item_level", std::int64_t{intValue}};
    const AnalyticsParameter chain{"item_chain", itemChain};
    Parameters parameters;
    switch (spentEvent) {
        case GemOrCoinSpentEvent::BubbleBurst:
            parameters = {{"desc", std::string("bubble_burst")}, amount, level, chain};
            break;
        // A chest has no level to report, so intValue is ignored here, as it is for the daily
        // deals refresh.
        case GemOrCoinSpentEvent::ChestTimer: parameters = {{"desc", std::string("chest_timer")}, amount, chain}; break;
        case GemOrCoinSpentEvent::CooldownSkip:
            parameters = {{"desc", std::string("cooldown_skip")}, amount, level, chain};
            break;
        case GemOrCoinSpentEvent::ConverterSkip:
            // Here intValue is not an item level, so it goes out under "value", and the item chain
            // is left out.
            parameters = {{"desc", std::string("converter_skip")}, amount, {"value", std::int64_t{intValue}}};
            break;
        case GemOrCoinSpentEvent::DailyDealsRefresh:
            parameters = {{"desc", std::string("daily_deals_refresh")}, amount};
            break;
        // Reasons without a case, such as PurchaseInShop, share one general text but keep all
        // three parameters. 8 gems spent on an item of level 3 give currency_amt 8 and item_level
        // 3.
        default: parameters = {{"desc", std::string("coin_or_gem_spent")}, amount, level, chain}; break;
    }
    Send(SpentName(isCoinSpent), parameters);
}

void AnalyticsEventManager::LogShopEvent(ShopEvent type, bool isCoinSpent, const std::string& packID,
                                         std::int32_t intValue) {
    // The event takes the spending name but carries no amount spent; "type" tells which shop
    // action it was.
    Parameters parameters{
        {"desc", std::string("shop")}, {"type", std::string(ShopEventName(type))}, {"pack_id", packID}};
    // Zero or less means there is no value to report, and the parameter is left out rather than
    // sent as 0: intValue 3 gives four parameters, 0 gives three.
    if (intValue > 0) parameters.push_back({"value", std::int64_t{intValue}});
    Send(SpentName(isCoinSpent), parameters);
}
