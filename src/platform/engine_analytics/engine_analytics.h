#pragma once

namespace duovex::platform {

// The switches of the usage and performance reporting that a phone's engine has built in.
class IEngineAnalytics {
 public:
  virtual ~IEngineAnalytics() = default;

  virtual void SetInitializeOnStartup(bool on) = 0;
  virtual void ResumeInitialization() = 0;
  virtual void SetEnabled(bool on) = 0;
  virtual void SetDeviceStatsEnabled(bool on) = 0;
  virtual void SetLimitUserTracking(bool on) = 0;
  virtual void SetPerformanceReportingEnabled(bool on) = 0;
};

// The desktop engine reports nothing, so this only remembers how the switches stand.
class DesktopEngineAnalytics : public IEngineAnalytics {
 public:
  struct Switches {
    bool initialize_on_startup = true;
    bool running = false;
    bool enabled = true;
    bool device_stats = true;
    bool limit_user_tracking = false;
    bool performance_reporting = true;

    bool operator==(const Switches&) const = default;
  };

  const Switches& State() const { return state_; }

  void SetInitializeOnStartup(bool on) override { state_.initialize_on_startup = on; }
  void ResumeInitialization() override { state_.running = true; }
  void SetEnabled(bool on) override { state_.enabled = on; }
  void SetDeviceStatsEnabled(bool on) override { state_.device_stats = on; }
  void SetLimitUserTracking(bool on) override { state_.limit_user_tracking = on; }
  void SetPerformanceReportingEnabled(bool on) override { state_.performance_reporting = on; }

 private:
  Switches state_;
};

}  // namespace duovex::platform
