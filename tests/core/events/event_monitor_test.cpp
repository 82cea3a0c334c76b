/*
 * Checks the event bus at compile time and at run time. Static assertions pin which payloads each
 * event record takes, and the tests then raise events and compare the lines that listeners wrote
 * to a log with the expected deliveries. The component listener subscribes when it is enabled, so
 * disabling, deactivating or destroying its object drives its subscription. The lambda listeners
 * are held by the Connection that Listen returns.
 */
#include "core/events/event_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/events.h"
#include "engine/sim_run.h"

namespace {

// What may be raised with what: the catalogue ties each name to its record at compile time.
template <class E, class... Args>
concept Raisable = requires(EventMonitor& bus, const E& event, Args&&... args) {
    // Only asks whether the call would compile; nothing is raised, and a refused payload gives
    // false instead of stopping the build.
    bus.TriggerEvent(event, std::forward<Args>(args)...);
};
static_assert(Raisable<decltype(events::SellItem)>);
static_assert(!Raisable<decltype(events::SellItem), int>);
static_assert(Raisable<decltype(events::OnMute), bool>);
// Both the bare bool above and the finished record are accepted.
static_assert(Raisable<decltype(events::OnMute), EventDataBool>);
static_assert(!Raisable<decltype(events::OnMute)>, "a payload that is always sent cannot be left out");
static_assert(!Raisable<decltype(events::OnMute), EventDataInt>);
static_assert(Raisable<decltype(events::ResetGame)>, "reset-game is raised with and without its level");
static_assert(!Raisable<decltype(events::QueueReward), int>);
// Unlike the bool of OnMute, an int does not turn into this payload, so the caller has to pass the
// record itself.
static_assert(Raisable<decltype(events::QueueReward), EventDataItemID>);

using Log = std::vector<std::string>;

class ResetListener : public GameComponent {
public:
    // Not owned, and must be set before the first raise, because OnReset uses it unchecked.
    Log* log = nullptr;
    std::string name;

    // The level comes as a pointer because the event may be raised without one; null is logged as
    // "none".
    void OnReset(const EventDataInt* level) {
        log->push_back(name + ":" + (level ? std::to_string(level->value) : "none"));
    }

protected:
    void OnEnable() override { Listen(events::ResetGame, &ResetListener::OnReset); }
};

struct Bus : ::testing::Test {
    SimRun run;
    Log log;
    // Initialised after run, as members are set up in the order they are declared; the bus is
    // looked up once the world exists.
    EventMonitor& bus = *EventMonitor::Instance();

    ResetListener& AddListener(std::string name) {
        auto& listener = run.world.CreateObject(name).Add<ResetListener>();
        listener.log = &log;
        listener.name = std::move(name);
        return listener;
    }
};

TEST_F(Bus, ListenersRunInSubscriptionOrderBeforeTheRaiseReturns) {
    AddListener("A");
    AddListener("B");
    bus.TriggerEvent(events::ResetGame, 7);
    bus.TriggerEvent(events::ResetGame);
    EXPECT_EQ(log, (Log{"A:7", "B:7", "A:none", "B:none"}));
}

TEST_F(Bus, ARaiseThatNobodyHearsDoesNothing) {
    bus.TriggerEvent(events::LocaleChange);
    bus.TriggerEvent(events::ResetGame, 1);
    // A subscribes after both raises. Neither is kept for it, so the log starts with 2.
    AddListener("A");
    bus.TriggerEvent(events::ResetGame, 2);
    EXPECT_EQ(log, (Log{"A:2"}));
}

TEST_F(Bus, ListeningEndsWithDisablingAndComesBackOnceWithEnabling) {
    ResetListener& a = AddListener("A");
    a.SetEnabled(false);
    bus.TriggerEvent(events::ResetGame, 1);
    a.SetEnabled(true);
    bus.TriggerEvent(events::ResetGame, 2);

    // Deactivating the whole object goes through the same cycle. Were a subscription left over,
    // "A:3" would be logged twice.
    a.object().SetActive(false);
    a.object().SetActive(true);
    bus.TriggerEvent(events::ResetGame, 3);

    a.object().Destroy();
    // By the end of this frame the destroyed listener must be off the bus, so the raise of 4
    // leaves no line.
    run.Frames(1);
    bus.TriggerEvent(events::ResetGame, 4);
    EXPECT_EQ(log, (Log{"A:2", "A:3"}));
}

TEST_F(Bus, AListenerRemovedDuringADeliveryIsNotCalledAndOneAddedWaits) {
    ResetListener* second = nullptr;
    engine::Connection late;
    // Subscribed first, so it runs ahead of the others. In raise 1 it switches off "second" before
    // its turn and adds "late", which has to wait; raise 2 then reaches "first" and "late".
    engine::Connection remover = bus.Listen(events::ResetGame, [&](const EventDataInt*) {
        second->SetEnabled(false);
        // Keeps raise 2 from subscribing "late" again.
        if (!late.Connected())
            late = bus.Listen(events::ResetGame, [&](const EventDataInt*) { log.push_back("late"); });
    });
    AddListener("first");
    second = &AddListener("second");
    bus.TriggerEvent(events::ResetGame, 1);
    bus.TriggerEvent(events::ResetGame, 2);
    EXPECT_EQ(log, (Log{"first:1", "first:2", "late"}));
}

TEST_F(Bus, AListenerMayRaiseAnotherEventWhichIsDeliveredInside) {
    engine::Connection outer = bus.Listen(events::SellItem, [&] {
        log.push_back("sell begins");
        // This raise returns only when A has run, which puts "A:5" between the two lines of the
        // outer listener.
        bus.TriggerEvent(events::ResetGame, 5);
        log.push_back("sell ends");
    });
    AddListener("A");
    bus.TriggerEvent(events::SellItem);
    EXPECT_EQ(log, (Log{"sell begins", "A:5", "sell ends"}));
}

TEST_F(Bus, RecordsWithOneValueAreMadeFromTheValue) {
    std::string text;
    float seconds = 0;
    engine::Connection a = bus.Listen(events::MissingItem, [&](const EventDataStr& e) { text = e.value; });
    engine::Connection b = bus.Listen(events::QueueNextCustomer, [&](const EventDataFloat& e) { seconds = e.value; });
    bus.TriggerEvent(events::MissingItem, "37-2");
    bus.TriggerEvent(events::QueueNextCustomer, 15.0f);
    EXPECT_EQ(text, "37-2");
    EXPECT_EQ(seconds, 15.0f);
}

TEST_F(Bus, ADroppedConnectionEndsTheListening) {
    int heard = 0;
    engine::Connection c = bus.Listen(events::Tapped, [&] { ++heard; });
    bus.TriggerEvent(events::Tapped);
    c.Disconnect();
    // Disconnecting twice must do no harm.
    c.Disconnect();
    bus.TriggerEvent(events::Tapped);
    EXPECT_EQ(heard, 1);
}

TEST(BusEnd, ComponentsThatStopListeningAfterTheBusHasGoneDoNotReviveIt) {
    SimRun run;
    Log log;
    auto& listener = run.world.CreateObject("A").Add<ResetListener>();
    listener.log = &log;
    // The listener is still subscribed when its bus goes. Disabling and enabling it then runs both
    // the unsubscribing and the subscribing path with no bus, and neither may create a new one.
    EventMonitor::Instance()->object().Destroy();
    run.Frames(1);
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    EXPECT_EQ(EventMonitor::Instance(), nullptr);
}

}  // namespace
