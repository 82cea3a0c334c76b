/*
 * Checks a queued action's wait against the wait-list's game time.
 */
#include "core/waitlist/wait_list_requirement.h"

#include "core/waitlist/waitlist_monitor.h"

namespace {
constexpr std::int64_t kMillisPerSecond = 1000;
}

bool WaitListRequirement::IsTimeReady() const {
    // Strictly more: from 5000 with a wait of 3, 8000 is still too early and 9000 is ready.
    return startTime == 0 || WaitlistMonitor::GameTimeMillis() - startTime > waitInSecs * kMillisPerSecond;
}
