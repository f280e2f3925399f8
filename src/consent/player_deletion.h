#pragma once

#include <functional>
#include <optional>
#include <string>

#include "consent/deletion_mark.h"
#include "consent/rest/kelvra_games_compliance_rest_adapter.h"
#include "consent/rest/requests.h"
#include "contracts/consent/icompliance_service.h"
#include "contracts/persistence/data_store.h"
#include "engine/core/worker.h"
#include "support/lifetime.h"

namespace duovex::consent {

// The deletion of the player's data, from the player's YES, or from a later start that finds one
// owed, to the wipe: the mark on the disk that it is owed, the hold of the network, the request,
// the reading of the answer and the wipe. Every path goes through the one object. While the server
// has not answered, nothing else goes out. The disk's work runs in turn on a thread of the
// deletion's own, behind nothing else. Main thread only; each `done` comes in a later frame.
class PlayerDeletion {
 public:
  enum class Outcome {
    // The mark could not be written, so nothing was sent.
    NotNoted,
    Refused,
    // It stays owed, the network stays shut, and the next start asks again.
    Unanswered,
    Wiped,
    // The server deleted, but the device still holds some of it; the quit and the next start
    // finish the wipe.
    NotWiped,
  };
  using Done = std::function<void(Outcome)>;

  // Without a secret, the client takes the one of the start-up context.
  PlayerDeletion(std::string host, std::optional<std::string> secret, contracts::DeviceWipe device);
  PlayerDeletion(const PlayerDeletion&) = delete;
  ~PlayerDeletion();

  // The player's YES. `on_deleted` runs once the server has confirmed, before the wipe.
  void Begin(DeletePersonalDataRequestRequest request, std::function<void()> on_deleted, Done done);

  // For the start, before any service or request: asks the server again for a deletion that an
  // earlier run left unanswered, and wipes what it owed, so that the run begins as a first one.
  // Then `then`, at once when nothing is owed. Only the first call in a run does anything.
  void Settle(std::function<void()> then);
  // Whether the start is waiting for the server's answer.
  bool Asking() const { return asking_; }
  // Whether the server turned down, at this start, a deletion that the player asked for in an
  // earlier run, who has not been told yet. Telling clears it.
  bool TakeRefusalAtStart() { return std::exchange(refused_at_start_, false); }

  // At the quit, with the services gone: waits for the mark to be on the disk, and does the wipe
  // that is owed; nothing is written after it.
  void FinishAtQuit();

 private:
  using Answer = std::function<void(DeletionAnswer)>;

  KelvraGamesComplianceRestAdapter& Server();
  void Hold();
  void EndHold();
  void Send(DeletePersonalDataRequestRequest request, Answer answer);
  void Mark(std::function<void(bool held)> then);
  void Unmark();
  void Wipe(contracts::WipeMoment moment, std::function<void(bool held)> done);
  void WipeAtStart(std::function<void()> then);
  std::function<bool()> Forget(contracts::WipeMoment moment);
  void ClearFiles(std::function<bool()> written, std::function<void(bool)> done);
  void OnAnswerAtStart(DeletionAnswer answer, std::function<void()> then);
  // The mark of another player than the one on the device is one whose wipe held already.
  bool IsStale(const DeletionMark& mark) const;
  // The mark that the read found, if it still owes anything.
  std::optional<DeletionMark> Adopt(MarkRead read);

  std::string host_;
  std::optional<std::string> secret_;
  contracts::DeviceWipe device_;
  std::optional<KelvraGamesComplianceRestAdapter> server_;
  std::optional<DeletionMark> mark_;
  bool held_ = false;
  bool settled_ = false;
  bool asking_ = false;
  bool refused_at_start_ = false;
  support::Lifetime lifetime_;
  // Last, so that its end, which waits for what it was given, comes before the rest goes.
  engine::Worker worker_;
};

// The deletion request for the player `user_id` of the application `app_id` out of what the
// device's store holds, as the consent service makes it, unsigned.
DeletePersonalDataRequestRequest StoredDeletionRequest(contracts::IRDataStore& store,
                                                       std::string user_id, std::string app_id);

}  // namespace duovex::consent
