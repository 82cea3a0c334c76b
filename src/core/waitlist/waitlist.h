#pragma once
// One queued action of the wait-list with its conditions. It runs once; it is then marked done and leaves the
// queue at the end of the pass.
#include <functional>
#include <string>

#include "core/waitlist/wait_list_requirement.h"
#include "core/waitlist/waitlist_type.h"

class Waitlist {
public:
    Waitlist(WaitlistType type, WaitListRequirement requirement, std::function<void()> action)
        : type_(type), requirement_(std::move(requirement)), action_(std::move(action)) {}

    void Apply() const {
        if (action_) action_();
    }
    void SetRequirment(std::string sceneName, std::int64_t startTime, std::int64_t wait, bool checkNoModal) {
        requirement_ = {std::move(sceneName), startTime, wait, checkNoModal};
    }
    const WaitListRequirement& Requirement() const { return requirement_; }
    // Whether it may run now: its scene is the active one, its time has come, no blocking modal is open when it
    // asks for that, and it has not run yet. The toasts flag is not used.
    bool CheckValid(bool checkToasts = false) const;

    bool IsType(WaitlistType type) const { return type_ == type; }
    WaitlistType GetWaitlistType() const { return type_; }
    void SetDirty() { dirty_ = true; }
    bool isDirty() const { return dirty_; }

private:
    WaitlistType type_;
    WaitListRequirement requirement_;
    std::function<void()> action_;
    bool dirty_ = false;
};
