#pragma once

#include <string>

#include "contracts/online/iuser_service.h"
#include "contracts/services/ientry_interstitials.h"
#include "framework/services/abstract_service.h"
#include "services/util/session_counter.h"
#include "support/signal.h"

namespace duovex::services {

// Applies the cold-start rule as it starts, so the ad services must be running by then. At quit it
// records the time, from which the next run tells how long the player was away.
class EntryInterstitialsProvider : public framework::AbstractService,
                                   public contracts::IEntryInterstitials {
 public:
  EntryInterstitialsProvider();

  void Awake() override;
  void Start() override;
  void Destroy() override;

  int GetDaysPassed() const override;
  bool IsNDaysPassed(int days) const override { return GetDaysPassed() >= days; }
  bool IsNewSession() const override { return !session_.IsAdjacentSession(); }

  void ShowEntryInterstitials(bool is_cold_start) override;
  void SetFirstInstallDate() override;
  void SendGameEvent(const std::string& type, const std::string& time) override;

 private:
  framework::ServiceDependency<contracts::IUserService> user_service_{this};
  SessionCounter session_;
  support::ScopedConnection sdk_initialized_;
};

}  // namespace duovex::services
