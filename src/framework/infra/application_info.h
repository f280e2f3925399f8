#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/infra/environment.h"

namespace duovex::platform {
class IAndroidRuntime;
}

namespace duovex::framework {

// What a platform knows about the running app.
class IApplicationInfo {
 public:
  virtual ~IApplicationInfo() = default;

  virtual std::string Version() const = 0;
  virtual int BuildNumber() const = 0;
  virtual std::string BundleIdentifier() const = 0;
  virtual framework::Environment Environment() const = 0;
  virtual Mode RunMode() const = 0;
  virtual std::string ApplicationId() const = 0;
  virtual std::string CurrentLocale() const = 0;
  virtual int ApplicationIconBadgeNumber() const = 0;
  virtual void SetApplicationIconBadgeNumber(int number) = 0;
};

// The answers that hold on any platform.
class DefaultApplicationInfo : public IApplicationInfo {
 public:
  static constexpr std::string_view kDefaultLocale = "en_US";

  std::string Version() const override;
  int BuildNumber() const override { return -1; }
  std::string BundleIdentifier() const override;
  framework::Environment Environment() const override { return framework::Environment::Production; }
  Mode RunMode() const override { return Mode::Production; }
  std::string ApplicationId() const override;
  std::string CurrentLocale() const override { return std::string(kDefaultLocale); }
  int ApplicationIconBadgeNumber() const override { return 0; }
  void SetApplicationIconBadgeNumber(int) override {}
};

// Reads the build number and the locale once, at construction.
class AndroidApplicationInfo final : public DefaultApplicationInfo {
 public:
  // Throws GenericException when the package cannot be looked up.
  explicit AndroidApplicationInfo(const platform::IAndroidRuntime& runtime);

  int BuildNumber() const override { return build_number_; }
  std::string CurrentLocale() const override { return locale_; }

 private:
  std::string locale_;
  int build_number_;
};

// Facts about the running app, from a platform object made on first use: an AndroidApplicationInfo
// of the runtime that start-up hands in (AndroidRuntime), or before that the default one. Main
// thread only.
class ApplicationInfo {
 public:
  static std::string Version() { return Source().Version(); }
  static int BuildNumber() { return Source().BuildNumber(); }
  static std::string BundleIdentifier() { return Source().BundleIdentifier(); }
  static framework::Environment Environment() { return Source().Environment(); }
  static Mode RunMode() { return Source().RunMode(); }
  // Throws until start-up has written the id into the common context.
  static std::string ApplicationId() { return Source().ApplicationId(); }
  // "de_DE"; "de_" when the device names no country.
  static std::string CurrentLocale() { return Source().CurrentLocale(); }
  static int ApplicationIconBadgeNumber() { return Source().ApplicationIconBadgeNumber(); }
  static void SetApplicationIconBadgeNumber(int n) { Source().SetApplicationIconBadgeNumber(n); }

  // Replaces the platform object; null has the next read make a fresh one.
  static void SetPlatformApplicationInfo(std::unique_ptr<IApplicationInfo> info);

 private:
  static IApplicationInfo& Source();
};

}  // namespace duovex::framework
