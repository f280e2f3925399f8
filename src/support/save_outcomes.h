#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

namespace duovex::support {

// Whether the player's files are being saved, as the writes of them find out, so that the player
// hears once that progress cannot be saved and once more when it can again. Every store of the
// player's reports the outcome of each write of its file here, from whichever thread wrote it; the
// main thread takes the turns. A file is failing from a failed write until one of it succeeds, and
// saving works again once no file is failing. A write refused because its folder was closed for a
// wipe is no failure of saving, and ends none.
//
// The engine owns the one in use; reports while none is are dropped. Any thread may report.
class SaveOutcomes {
 public:
  SaveOutcomes();
  SaveOutcomes(const SaveOutcomes&) = delete;
  SaveOutcomes& operator=(const SaveOutcomes&) = delete;
  ~SaveOutcomes();

  // `saved` names the file written.
  static void Report(const std::filesystem::path& saved, std::error_code error);
  // For a store that writes each thing once and never again, such as crash reports: a failure
  // stops saving until any write succeeds.
  static void ReportOneOff(std::error_code error);

  // Main thread. Since the last call: the error that stopped saving, an empty code when saving
  // works again, or nothing when neither turn came.
  std::optional<std::error_code> TakeTurn();

 private:
  static void Note(const std::filesystem::path* saved, std::error_code error);
  bool Failing() const { return !failing_.empty() || one_off_failing_; }

  // Guarded by the lock of the one in use.
  std::map<std::filesystem::path, std::error_code> failing_;
  bool one_off_failing_ = false;
  std::error_code first_failure_;
  // What the last turn taken said.
  bool told_failing_ = false;
};

}  // namespace duovex::support
