#pragma once

#include "ads/engine/facade/ombrix_manager.h"
#include "engine/scene/component.h"
#include "support/signal.h"

namespace duovex::ads::engine::debug {

// Starts the ad engine in a debug scene, with the stored settings, and logs what it reports. The
// scene gives the manager its app id.
class TestDemo : public duovex::engine::Component {
 public:
  static constexpr int kClientIdAndroidPhone = 3;
  static constexpr int kClientIdAndroidTablet = 13;
  static constexpr int kClientIdIphone = 2;
  static constexpr int kClientIdIpad = 25;
  static constexpr const char* kPlumoDefaultAppBundle = "";

  void Dispose();

 private:
  void Start() override;
  void StartAdEngine();
  void Subscribe();

  duovex::engine::Handle<OmbrixManager> ombrix_instance_;
  support::Connections connections_;
};

}  // namespace duovex::ads::engine::debug
