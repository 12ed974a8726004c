#pragma once
#include <SystemCommon/ThreadTimer.h>

namespace SystemCommon::Standin {

// The stand-in host's control over its timer threads, so that a test need not wait out a long
// interval.
class SYSTEMCOMMON_EXPORT ThreadTimerStandin
{
public:
    // Every running timer of that interval ticks now, on its own thread, as if its interval had
    // passed; returns once each of those ticks has ended (or its timer was stopped), with the
    // number of timers that ticked. Must not be called from a timer's own thread, nor while
    // holding a lock that a tick's slot takes.
    static int TickNow(int intervalMs);
};

} // namespace SystemCommon::Standin
