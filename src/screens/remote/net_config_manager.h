#pragma once

#include <string>

#include "engine/scene/component.h"
#include "screens/remote/start_order.h"
#include "support/signal.h"

namespace duovex::screens {

// Turns the remote configuration into behaviour: the welcome message, the update prompt, the
// interstitial's delay, the cross-promotion and the special-day theme. It acts on every fetch;
// after a failed one the values are those cached by an earlier run.
class NetConfigManager : public engine::Component {
 public:
  // A live version above this one brings up the update prompt.
  static constexpr int kLocalVersion = 42;

  // Seconds between the end of a game and its interstitial.
  static float InterstitialDelay();

  // Promotions up to `local_promo_version` are ignored.
  explicit NetConfigManager(int local_promo_version = 0)
      : local_promo_version_(local_promo_version) {}

  void ProcessConfig();

 protected:
  void Start() override;
  int StartOrder() const override { return kNetConfigStartOrder; }

 private:
  // Each says whether what it read needs acting on.
  bool ReadWelcomeMessage();
  bool ReadActiveVersion();
  bool ReadDecoration();
  bool ReadPromo();

  void ShowWelcomeMessage() const;
  void StorePromo() const;

  const int local_promo_version_;
  // A key that is missing or does not parse leaves the value of the last reading.
  std::string welcome_message_;
  int active_version_ = 0;
  int decoration_ = 0;
  int promo_version_ = 0;
  std::string promo_ios_url_;
  std::string promo_android_url_;
  std::string promo_icon_url_;
  std::string promo_picture_url_;
  support::Connections connections_;
};

}  // namespace duovex::screens
