/*
 * Keeps one signal per event name, together with the payload type of its first subscriber.
 * Subscribing and raising both check that type before they touch the signal, because the adapted
 * listeners cast the untyped record pointer back without a check of their own.
 */
#include "core/events/event_monitor.h"

#include <spdlog/spdlog.h>

engine::Connection EventMonitor::Subscribe(std::string_view name, std::type_index payload,
                                           event_bus::RawListener listener) {
    auto it = eventDictionary_.find(std::string(name));
    if (it == eventDictionary_.end())
        it = eventDictionary_.emplace(std::string(name), ZrEvent{payload, {}}).first;
    else if (Mismatch(it->second, name, payload))
        return {};
    // A subscriber with another record type never gets here: it receives an empty connection and
    // is not called.
    return it->second.listeners.Connect(std::move(listener));
}

void EventMonitor::InvokeEvent(std::string_view name, std::type_index payload, const EventData* data) {
    auto it = eventDictionary_.find(std::string(name));
    // A raise creates no entry, so it cannot fix the record type of a name.
    if (it == eventDictionary_.end() || Mismatch(it->second, name, payload)) return;
    it->second.listeners.Emit(data);
}

bool EventMonitor::Mismatch(const ZrEvent& entry, std::string_view name, std::type_index payload) const {
    if (entry.payload == payload) return false;
    spdlog::error("event {} is used with two payload records", name);
    return true;
}

namespace event_bus {

engine::Connection Subscribe(std::string_view name, std::type_index payload, RawListener listener) {
    EventMonitor* bus = EventMonitor::Instance();
    if (!bus) return {};
    return bus->Subscribe(name, payload, std::move(listener));
}

}  // namespace event_bus
