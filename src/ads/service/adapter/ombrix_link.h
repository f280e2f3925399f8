#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/engine/facade/ombrix_manager.h"
#include "ads/service/adapter/ad_utility.h"
#include "ads/service/ads_context.h"
#include "engine/scene/handle.h"
#include "framework/logging/logger.h"

namespace duovex::ads::service {

// What the parts of the adapter share.
class OmbrixLink {
 public:
  // Sends one of AdUtility's events, or logs an error while there is no analytics service.
  void Track(void (AdUtility::*event)(const std::string&), AdType type);

  // Null before Initialize and after Dispose.
  duovex::engine::Handle<engine::OmbrixManager> facade;
  framework::Logger& logger =
      framework::Logger::Factory::Create(LogCategory("Ombrix.OmbrixInternal"));
  AdsContext::Fetcher context{framework::Context::GetInstance()};

 private:
  std::optional<AdUtility> ad_utility_;
};

// The base of each ad type's part of the adapter. `label` names the type in debug lines.
template <class Interface>
class OmbrixPart : public Interface {
 public:
  OmbrixPart(OmbrixLink& link, std::string_view label) : link_(link), label_(label) {}

  void SubscribeEvents() final {
    link_.logger.Debug("Subscribing {0} Events.", label_);
    connections_.Clear();
    Connect();
  }
  void UnsubscribeEvents() final {
    link_.logger.Debug("Unsubscribing {0} Events.", label_);
    connections_.Clear();
  }

 protected:
  virtual void Connect() = 0;

  engine::OmbrixManager& Facade() const { return *link_.facade; }
  void LogCall(std::string_view verb, const std::string& ad_slot) const {
    link_.logger.Debug("{0} {1} of '{2}' AdSlot.", verb, label_, ad_slot);
  }

  OmbrixLink& link_;
  support::Connections connections_;

 private:
  std::string_view label_;
};

}  // namespace duovex::ads::service
