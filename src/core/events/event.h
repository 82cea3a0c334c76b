#pragma once
// An event of the bus: a fixed name tied to the one payload record that its raisers send and its listeners read.
// Every event is declared once, in the catalogue (events.h), so a raise or a listener with another record does
// not compile.
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "core/events/event_data.h"
#include "engine/core/signal.h"

// The payload of an event that carries none.
struct NoPayload {};

// Whether an event that has a payload may also be raised without one. Its listeners then receive a pointer,
// null when nothing came.
enum class Presence { Always, Optional };

template <class Payload = NoPayload, Presence presence = Presence::Always>
struct Event {
    static_assert(std::is_same_v<Payload, NoPayload> || std::is_base_of_v<EventData, Payload>,
                  "a payload is an EventData record");
    using PayloadType = Payload;
    static constexpr bool kHasPayload = !std::is_same_v<Payload, NoPayload>;
    static constexpr bool kMayBeNone = kHasPayload && presence == Presence::Optional;

    std::string_view name;
};

template <class Payload>
using OptionalEvent = Event<Payload, Presence::Optional>;

// The untyped door of the bus, behind the typed Listen and TriggerEvent. Records travel as EventData pointers,
// and each name is tied to the record type it was first used with.
namespace event_bus {

using RawListener = std::function<void(const EventData*)>;

// Subscribes to the name on the run's bus; the subscription lasts as long as the returned connection. Nothing
// is subscribed once the bus has ended.
[[nodiscard]] engine::Connection Subscribe(std::string_view name, std::type_index payload, RawListener listener);

// Wraps a listener of the event into a raw one. A listener may take nothing, or what the event hands over:
// `const Payload&`, or `const Payload*` for an optional payload.
template <class E, class F>
RawListener Adapt(F listener) {
    using P = typename E::PayloadType;
    if constexpr (std::is_invocable_v<F&>) {
        return [listener = std::move(listener)](const EventData*) mutable { listener(); };
    } else if constexpr (E::kMayBeNone) {
        static_assert(std::is_invocable_v<F&, const P*>, "the listener takes the event's payload by pointer");
        return
            [listener = std::move(listener)](const EventData* data) mutable { listener(static_cast<const P*>(data)); };
    } else {
        static_assert(E::kHasPayload && std::is_invocable_v<F&, const P&>,
                      "the listener takes the event's payload by reference");
        return
            [listener = std::move(listener)](const EventData* data) mutable { listener(*static_cast<const P*>(data)); };
    }
}

}  // namespace event_bus
