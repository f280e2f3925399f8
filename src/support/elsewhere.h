#pragma once

#include <functional>

namespace duovex::support {

// Wraps work for a new thread so that the thread first moves off the processor of the thread that
// wraps it. The scheduler may place a new thread on its creator's processor and run it there first,
// which stops the creator until the new thread sleeps: a start that hands work to helper threads
// would then wait on them instead of going on beside them.
std::function<void()> Elsewhere(std::function<void()> work);

// Moves the calling thread to another of the processors it may run on when it runs on this one, and
// leaves it free to run on all of them afterwards.
void LeaveProcessor(int processor);

}  // namespace duovex::support
