#pragma once
// Base of the game's components: an engine component that can listen to the event bus. A listening made in
// OnEnable lasts while the component stays enabled and ends by itself when it is disabled or destroyed:
//
//     void StoreHUD::OnEnable() {
//         Listen(events::NewBuilding, &StoreHUD::RefreshStoreHUD);  // ends when the component is disabled
//     }
#include <type_traits>
#include <utility>

#include "core/events/event.h"
#include "engine/core/component.h"

class GameComponent : public engine::Component {
protected:
    // `handler` is a member of this component taking nothing or the event's payload (see event_bus::Adapt).
    template <class E, class C, class Handler>
    requires std::is_member_function_pointer_v<Handler C::*>
    void Listen(const E& event, Handler C::*handler) {
        static_assert(std::is_base_of_v<GameComponent, C>, "the handler is a member of a component");
        C& self = static_cast<C&>(*this);
        Listen(event, [&self, handler](auto&&... payload) -> decltype((self.*handler)(payload...)) {
            return (self.*handler)(payload...);
        });
    }

    // The same with any callable; it must not outlive what it captures beyond this component.
    template <class E, class F>
    requires(!std::is_member_function_pointer_v<F>) void Listen(const E& event, F listener) {
        HoldWhileEnabled(event_bus::Subscribe(event.name, typeid(typename E::PayloadType),
                                              event_bus::Adapt<E>(std::move(listener))));
    }
};
