/*
 * Keeps a queue of conditional actions and polls it with a single routine. Adding an entry or
 * resuming starts the routine if none is running, and a pass that leaves the queue empty ends it.
 * isInvoked_ tells that the routine is live, isPaused_ keeps additions from starting it until
 * Resume, and tempPause makes passes do nothing while the polling goes on.
 */
#include "core/waitlist/waitlist_monitor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

std::int64_t WaitlistMonitor::GameTimeMillis() {
    // Rounded down to whole seconds first: 12.9 s gives 12000.
    return static_cast<std::int64_t>(std::floor(engine::World::Current().time().time)) * 1000;
}

void WaitlistMonitor::Awake() {
    Singleton::Awake();
    isPaused_ = true;
}

void WaitlistMonitor::AddNewWaitlist(std::function<void()> action, WaitlistType type, std::string sceneName,
                                     std::int64_t startTime, std::int64_t wait, bool checkNoModal, Priority priority) {
    auto entry = std::make_shared<Waitlist>(
        type, WaitListRequirement{std::move(sceneName), startTime, wait, checkNoModal}, std::move(action));
    // Each HIGH entry goes to the very front, so of two the later one is looked at first.
    if (priority == Priority::HIGH)
        waitingList_.insert(waitingList_.begin(), std::move(entry));
    else
        waitingList_.push_back(std::move(entry));
    if (!isInvoked_ && !isPaused_) StartPolling();
}

void WaitlistMonitor::Resume() {
    isPaused_ = false;
    if (!isInvoked_) StartPolling();
}

void WaitlistMonitor::Reload() {
    // The routine is left running; its next working pass finds the queue empty and ends it.
    waitingList_.clear();
}

void WaitlistMonitor::RemoveAllExcept(WaitlistType type) {
    // Searched from the back, so of several entries of the type the one nearest the end is kept.
    const auto last = std::find_if(waitingList_.rbegin(), waitingList_.rend(),
                                   [type](const auto& entry) { return entry->IsType(type); });
    if (last == waitingList_.rend()) {
        waitingList_.clear();
        return;
    }
    // Copied out first, because assign replaces the elements that `last` points into.
    auto kept = *last;
    waitingList_.assign(1, std::move(kept));
}

bool WaitlistMonitor::AnyHighPriorityWaitlist(WaitlistType type) const {
    return !waitingList_.empty() && waitingList_.front()->IsType(type);
}

std::int32_t WaitlistMonitor::GetCountByType(WaitlistType type) const {
    return static_cast<std::int32_t>(
        std::count_if(waitingList_.begin(), waitingList_.end(), [type](const auto& e) { return e->IsType(type); }));
}

void WaitlistMonitor::StartPolling() {
    isInvoked_ = true;
    StartRoutine(Poll(), "TryApplying");
}

engine::Routine WaitlistMonitor::Poll() {
    // Waiting a frame keeps an action from running inside the very call that queued it.
    co_await engine::NextFrame();
    while (isInvoked_) {
        TryApplying();
        // Leaves at once instead of sleeping: an entry added during the sleep would start a second
        // routine, and this one would wake and go on beside it.
        if (!isInvoked_) break;
        co_await engine::Seconds(kPollSeconds);
    }
}

bool WaitlistMonitor::PausesAfterRunning(WaitlistType type) {
    return type == WaitlistType::RevealConverter || type == WaitlistType::RewardCollect ||
           type == WaitlistType::CowShedInstall || type == WaitlistType::BakeryInstall;
}

void WaitlistMonitor::TryApplying() {
    if (tempPause) return;
    // The length is read afresh at each step: entries that an action adds are looked at in the same pass.
    for (std::size_t i = 0; i < waitingList_.size(); ++i) {
        // An own reference keeps the entry alive if its action changes or clears the queue.
        const std::shared_ptr<Waitlist> entry = waitingList_[i];
        if (!entry->CheckValid()) continue;
        entry->Apply();
        // If the action put an entry at the front, this one moves to i + 1 and is met again; the
        // mark keeps it from running twice.
        entry->SetDirty();
        if (PausesAfterRunning(entry->GetWaitlistType())) {
            // Later entries wait until tempPause is off again, but the finished one is still
            // removed below.
            tempPause = true;
            break;
        }
    }
    // Removed only after the loop, so that erasing does not shift the indexes during it.
    std::erase_if(waitingList_, [](const auto& entry) { return entry->isDirty(); });
    if (waitingList_.empty()) isInvoked_ = false;
}
