#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/console.h"
#include "engine/scene/component.h"
#include "framework/logging/logger.h"
#include "platform/apps_flyer/iapps_flyer.h"

namespace duovex::analytics {

class AppsFlyerAdapter;

// Receives the attribution SDK's callbacks on whichever thread they come, moves to the main thread
// and publishes them through the adapter's analytics service.
class AppsFlyerSceneComponent : public engine::Component,
                                public platform::IAppsFlyerConversionData {
 public:
  // `on_initialize` runs in the component's first frame. The adapter must outlive the component.
  AppsFlyerSceneComponent(AppsFlyerAdapter& adapter, std::function<void()> on_initialize);

  void onConversionDataSuccess(const Text& conversion_data) override;
  void onConversionDataFail(const Text& error) override;
  void onAppOpenAttribution(const Text& attribution_data) override;
  void onAppOpenAttributionFailure(const Text& error) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnMainThread(std::string_view callback_name, const std::function<void()>& work) const;

  // Logs what a callback lacks, as `severity`, and says whether it has everything.
  bool CheckPreconditions(std::string_view label, const Text& text, engine::LogType severity) const;

  void PublishConversion(const std::string& text);
  void PublishAppOpenAttribution(const std::string& text);

  framework::Logger& logger_;
  AppsFlyerAdapter& adapter_;
  std::function<void()> on_initialize_;
};

}  // namespace duovex::analytics
