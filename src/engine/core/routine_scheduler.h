#pragma once
// Keeps the started routines of a run and wakes each when what it waits for has come.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Adopts a routine whose first step has run. A routine already finished is dropped and gets id 0.
    RoutineId Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineId id);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // Wakes the routines whose waits are over: the frame phase, or the end-of-frame phase.
    void Resume(const Time& time, bool endOfFrame);

private:
    struct Entry {
        RoutineId id = 0;
        const Component* owner = nullptr;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };
    void Finish(Entry& e);

    std::vector<Entry> entries_;
    RoutineId lastId_ = 0;
    RoutineId running_ = 0;
};

}  // namespace engine
