#include "support/save_outcomes.h"

#include <mutex>

namespace duovex::support {
namespace {

struct InUse {
  std::mutex mutex;
  SaveOutcomes* outcomes = nullptr;
};

InUse& TheOneInUse() {
  static InUse in_use;
  return in_use;
}

}  // namespace

SaveOutcomes::SaveOutcomes() {
  InUse& in_use = TheOneInUse();
  const std::lock_guard lock(in_use.mutex);
  in_use.outcomes = this;
}

SaveOutcomes::~SaveOutcomes() {
  InUse& in_use = TheOneInUse();
  const std::lock_guard lock(in_use.mutex);
  if (in_use.outcomes == this) in_use.outcomes = nullptr;
}

void SaveOutcomes::Report(const std::filesystem::path& saved, std::error_code error) {
  if (error == std::errc::operation_canceled) return;
  InUse& in_use = TheOneInUse();
  const std::lock_guard lock(in_use.mutex);
  SaveOutcomes* outcomes = in_use.outcomes;
  if (!outcomes) return;
  if (!error) {
    outcomes->failing_.erase(saved);
    return;
  }
  if (outcomes->failing_.empty()) outcomes->first_failure_ = error;
  outcomes->failing_.insert_or_assign(saved, error);
}

std::optional<std::error_code> SaveOutcomes::TakeTurn() {
  InUse& in_use = TheOneInUse();
  const std::lock_guard lock(in_use.mutex);
  const bool failing = !failing_.empty();
  if (failing == told_failing_) return std::nullopt;
  told_failing_ = failing;
  return failing ? first_failure_ : std::error_code();
}

}  // namespace duovex::support
