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
  Note(&saved, error);
}

void SaveOutcomes::ReportOneOff(std::error_code error) { Note(nullptr, error); }

void SaveOutcomes::Note(const std::filesystem::path* saved, std::error_code error) {
  if (error == std::errc::operation_canceled) return;
  InUse& in_use = TheOneInUse();
  const std::lock_guard lock(in_use.mutex);
  SaveOutcomes* outcomes = in_use.outcomes;
  if (!outcomes) return;
  if (!error) {
    if (saved) outcomes->failing_.erase(*saved);
    outcomes->one_off_failing_ = false;
    return;
  }
  if (!outcomes->Failing()) outcomes->first_failure_ = error;
  if (saved) {
    outcomes->failing_.insert_or_assign(*saved, error);
  } else {
    outcomes->one_off_failing_ = true;
  }
}

std::optional<std::error_code> SaveOutcomes::TakeTurn() {
  InUse& in_use = TheOneInUse();
  const std::lock_guard lock(in_use.mutex);
  const bool failing = Failing();
  if (failing == told_failing_) return std::nullopt;
  told_failing_ = failing;
  return failing ? first_failure_ : std::error_code();
}

}  // namespace duovex::support
