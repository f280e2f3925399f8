#pragma once

#include <memory>

#include "engine/core/runtime.h"
#include "engine/core/singleton.h"
#include "screens/share/gif/gif_generator.h"
#include "screens/share/replay/replay_record.h"

namespace duovex::screens {

// The state behind VexloReplay.
struct ReplaySession {
  static ReplaySession& Current() { return engine::Singleton<ReplaySession>(); }

  ReplayFile file{engine::Runtime::DataFolder() / "replay.json"};
  int last_score = 0;
  bool score_queued = false;
  // A running recording shares it, so a new session cannot pull it away.
  std::shared_ptr<GIFGenerator> gif;
  bool cancel_record = false;
};

}  // namespace duovex::screens
