#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/analytics/event_data.h"
#include "framework/services/iservice.h"
#include "support/enum_names.h"
#include "support/signal.h"

namespace duovex::contracts {

DUOVEX_ENUM(IOS14SKANManagedByProvider, KG_CUSTOM = 1, ADJUST = 2);

namespace ZelvoAttributionServiceConsts::Context {
inline constexpr char kName[] = "ctx/core-attribution";
inline constexpr char kKeySKANCustomEventMap[] = "skan-custom-event-map";  // ObjectMap
inline constexpr char kKeySKANAttributionWindowTimeLimit[] = "skan-attr-window-time-limit";  // int
inline constexpr char kIOS14SKANManagedBy[] = "core-attribution/ios14skanmanagedby";
}  // namespace ZelvoAttributionServiceConsts::Context

// Knows when the app was first installed, and offers milestones to the attribution providers.
class IZelvoAttributionService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IZelvoAttributionService";

  virtual support::Signal<const std::string&>& OnApplicationAttributionSignalSent() = 0;

  virtual bool IsFirstInstallSession() const = 0;
  // Unix seconds; -1 while the service is not running.
  virtual std::int64_t GetFirstInstallTimestamp() const = 0;

  // Teaches one provider an event key. An empty key or a null value is ignored.
  virtual void RegisterAttributionEvent(const std::string& provider_id,
                                        const std::string& event_key,
                                        const support::JsonValue& default_event_value) = 0;
  virtual void SendAttributionEvent(const std::string& event_key,
                                    const ObjectMap& parameters = {}) = 0;
};

}  // namespace duovex::contracts
