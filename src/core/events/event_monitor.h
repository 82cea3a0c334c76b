#pragma once
// The event bus. Components tell each other of changes by the events of the catalogue (events.h): a raise calls
// every listener of that event at once, on the raiser's stack, in the order they subscribed, and has returned
// only when all of them have run. There is no queue. A listener may raise further events, which are delivered at
// once, inside the first delivery. A listener removed during a delivery is not called afterwards; one added
// during it waits for the next raise. A name that nobody listens to does nothing.
//
//     EventMonitor::Instance()->TriggerEvent(events::ResetGame, 1);   // an EventDataInt holding 1
//     EventMonitor::Instance()->TriggerEvent(events::SellItem);
//
// Components listen through GameComponent::Listen, which ends with them.
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/events/event.h"
#include "core/services/singleton.h"
#include "engine/core/signal.h"

class EventMonitor : public Singleton<EventMonitor> {
public:
    // Listens for as long as the returned connection is kept (see event_bus::Adapt for the listener's forms).
    template <class E, class F>
    [[nodiscard]] engine::Connection Listen(const E& event, F listener) {
        return Subscribe(event.name, typeid(typename E::PayloadType), event_bus::Adapt<E>(std::move(listener)));
    }

    // An event without a payload, or an optional payload left out.
    template <class P, Presence presence>
    requires(!Event<P, presence>::kHasPayload ||
             Event<P, presence>::kMayBeNone) void TriggerEvent(const Event<P, presence>& event) {
        InvokeEvent(event.name, typeid(P), nullptr);
    }

    template <class P, Presence presence>
    void TriggerEvent(const Event<P, presence>& event, const P& payload) {
        InvokeEvent(event.name, typeid(P), &payload);
    }

    // A record with one field, `value`, made from that value: TriggerEvent(events::OnMute, true).
    template <class P, Presence presence, class V>
    requires(!std::is_same_v<std::remove_cvref_t<V>, P> && requires(P p, V&& v) {
        p.value = std::forward<V>(v);
    }) void TriggerEvent(const Event<P, presence>& event, V&& value) {
        P payload;
        payload.value = std::forward<V>(value);
        InvokeEvent(event.name, typeid(P), &payload);
    }

    // Subscriptions survive a game reset: nothing to do.
    void Reload() {}

    engine::Connection Subscribe(std::string_view name, std::type_index payload, event_bus::RawListener listener);

private:
    struct ZrEvent {
        std::type_index payload;
        engine::Signal<const EventData*> listeners;
    };
    void InvokeEvent(std::string_view name, std::type_index payload, const EventData* data);
    // A name whose first use carried another record than this one: a fault of the catalogue.
    bool Mismatch(const ZrEvent& entry, std::string_view name, std::type_index payload) const;

    // An entry is made when a name is first listened to and is never removed. Entries stay where they are while
    // others are added, so a delivery can go on while its listeners subscribe to new names.
    std::unordered_map<std::string, ZrEvent> eventDictionary_;
};
