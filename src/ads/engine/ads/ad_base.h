#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "ads/engine/ads/ad_events.h"
#include "ads/engine/bridge/native_handle.h"

namespace duovex::ads::engine {

struct AdMessageLayout;

// One native ad, made for one slot. It keeps no loading or showing state: the SDK is asked each
// time. Its owner must Dispose it, or the native ad leaks.
class AdBase {
 public:
  // Makes an ad and registers it, weakly, for the SDK's messages.
  template <std::derived_from<AdBase> Ad, class... Args>
  static std::shared_ptr<Ad> Create(Args&&... args) {
    auto ad = std::make_shared<Ad>(std::forward<Args>(args)...);
    Register(ad);
    return ad;
  }

  // Raises the message's event on the ad that its first field names.
  static void RaiseEventForNativeMessage(const std::string& message, const AdMessageLayout& layout);

  AdBase(const AdBase&) = delete;
  AdBase& operator=(const AdBase&) = delete;
  virtual ~AdBase();

  AdKind Kind() const { return kind_; }
  const std::string& SlotName() const { return slot_name_; }
  const NativeHandle& Handle() const { return handle_; }
  AdEvent& On(AdEventType type) { return events_[type]; }

  // Destroys the native ad, the first time. Its later messages are dropped.
  void Dispose();

 protected:
  AdBase(AdKind kind, std::string slot_name, NativeHandle handle)
      : kind_(kind), slot_name_(std::move(slot_name)), handle_(std::move(handle)) {}

 private:
  static void Register(const std::shared_ptr<AdBase>& ad);

  virtual void DestroyNative() = 0;

  AdKind kind_;
  std::string slot_name_;
  NativeHandle handle_;
  AdEvents events_;
  bool disposed_ = false;
};

}  // namespace duovex::ads::engine
