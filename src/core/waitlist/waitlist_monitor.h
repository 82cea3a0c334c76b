#pragma once
// Actions that must wait until the board scene is on screen, no blocking modal is open and, where asked, some
// time has passed: level-up rewards, tutorial steps, the reward queue's first item, steps of the town. The queue
// is polled every half second and each action whose conditions hold runs once, front first. It stays paused from
// its creation until the start-up has the player's data (Resume), so that nothing runs on the loading screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/singleton.h"
#include "core/waitlist/waitlist.h"
#include "engine/core/routine.h"

class WaitlistMonitor : public Singleton<WaitlistMonitor> {
public:
    static constexpr double kPollSeconds = 0.5;

    // The clock of the time conditions: the game time in whole seconds, as milliseconds. It stands still while the
    // game is in the background.
    static std::int64_t GameTimeMillis();

    void AddNewWaitlist(std::function<void()> action, WaitlistType type, std::string sceneName, std::int64_t startTime,
                        std::int64_t wait, bool checkNoModal, Priority priority);
    // Ends the start-up pause.
    void Resume();
    // Drops every queued action (a game reset); polling stops at its next pass.
    void Reload();
    // Keeps the last queued action of that type and drops every other action.
    void RemoveAllExcept(WaitlistType type);
    bool AnyHighPriorityWaitlist(WaitlistType type) const;  // whether the front action is of that type
    std::int32_t GetCountByType(WaitlistType type) const;

    // While set, polling goes on but its passes do nothing. Running one of the four kinds of action that wait for
    // a sequence of their own (RevealConverter, RewardCollect, CowShedInstall, BakeryInstall) sets it; what
    // finishes that sequence clears it.
    bool tempPause = false;
    void SetPause(bool paused) { tempPause = paused; }
    bool IsWaitlistPaused() const { return tempPause; }

    bool IsPolling() const { return isInvoked_; }
    std::size_t Count() const { return waitingList_.size(); }

protected:
    void Awake() override;

private:
    void StartPolling();
    engine::Routine Poll();
    void TryApplying();
    static bool PausesAfterRunning(WaitlistType type);

    // Shared, so that an entry stays whole while its own action changes the queue.
    std::vector<std::shared_ptr<Waitlist>> waitingList_;
    bool isInvoked_ = false;
    bool isPaused_ = true;
};
