/*
 * Forwards the static calls to the queue in the engine's state. Without an engine, Cancel does
 * nothing and InFlight is 0, while Queue needs one.
 */
#include "engine/core/offstage.h"

#include "engine/core/singleton.h"
#include "engine/engine_state.h"

namespace duovex::engine {

Offstage::Id Offstage::Queue(std::function<void(const std::stop_token&)> work,
                             std::function<void()> deliver) {
  return State().offstage.Queue(std::move(work), std::move(deliver));
}

void Offstage::Cancel(Id id) {
  if (HasEngine()) State().offstage.Cancel(id);
}

int Offstage::InFlight() { return HasEngine() ? State().offstage.InFlight() : 0; }

}  // namespace duovex::engine
