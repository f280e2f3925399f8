#include "support/elsewhere.h"

#include <sched.h>

#include <utility>

namespace duovex::support {

std::function<void()> Elsewhere(std::function<void()> work) {
  return [processor = sched_getcpu(), work = std::move(work)] {
    LeaveProcessor(processor);
    work();
  };
}

void LeaveProcessor(int processor) {
  cpu_set_t allowed;
  if (processor < 0 || sched_getcpu() != processor ||
      sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
    return;
  }
  cpu_set_t others = allowed;
  CPU_CLR(processor, &others);
  // Narrowing the set moves the thread at once; widening it again does not move it back.
  if (CPU_COUNT(&others) > 0 && sched_setaffinity(0, sizeof others, &others) == 0) {
    sched_setaffinity(0, sizeof allowed, &allowed);
  }
}

}  // namespace duovex::support
