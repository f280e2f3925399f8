#pragma once

#include <string>
#include <string_view>

#include "framework/services/iservice.h"

namespace duovex::contracts {

// Decides whether an interstitial greets the player on entering the app.
class IEntryInterstitials : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IEntryInterstitials";

  // Whole days since the first install.
  virtual int GetDaysPassed() const = 0;
  virtual bool IsNDaysPassed(int days) const = 0;

  // False when the last session ended only a short while ago.
  virtual bool IsNewSession() const = 0;

  // Shows none during the first days after installation.
  virtual void ShowEntryInterstitials(bool is_cold_start) = 0;

  // Records today's date, on a first install only.
  virtual void SetFirstInstallDate() = 0;

  // Tracks the "StartType" event.
  virtual void SendGameEvent(const std::string& type, const std::string& time) = 0;
};

}  // namespace duovex::contracts
