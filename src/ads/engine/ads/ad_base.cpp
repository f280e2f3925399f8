/*
 * Routes the SDK's text messages to live ad objects and ends an ad's life. Ads sit in one weak map
 * per kind, keyed by native handle, so registration doesn't keep an ad alive. A message is split
 * at colons: the first field finds the ad, the rest become the event's arguments. Once Dispose has
 * removed the handle, a late message ends in a warning.
 */
#include "ads/engine/ads/ad_base.h"

#include <map>
#include <span>
#include <vector>

#include "ads/engine/ads/ad_messages.h"
#include "ads/engine/bridge/weak_reference_map.h"
#include "ads/engine/logger.h"
#include "engine/core/singleton.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::ads::engine {
namespace {

WeakReferenceMap<AdBase>& Existing(AdKind kind) {
  return duovex::engine::Singleton<std::map<AdKind, WeakReferenceMap<AdBase>>>()[kind];
}

void WarnNotFound(AdKind kind) {
  Logger::LogWarning(
      support::Format("RaiseEventForNativeMessage() {0} handle not found.",
                      kind == AdKind::BannerAd ? "bannerAd" : support::EnumName(kind)));
}

}  // namespace

void AdBase::Register(const std::shared_ptr<AdBase>& ad) {
  Existing(ad->kind_).Add(ad->handle_, ad);
}

void AdBase::RaiseEventForNativeMessage(const std::string& message, const AdMessageLayout& layout) {
  const std::vector<std::string> fields = support::Split(message, ":");
  const auto handle = NativeHandle::CreateWithNativeMessage(fields.front());
  const auto args = layout.Read(std::span(fields).subspan(1));
  if (!handle || !args) {
    return Logger::LogMalformedMessage(support::Format("{0} {1}", layout.kind, layout.type));
  }
  // This reference carries the ad through listeners that destroy it.
  const std::shared_ptr<AdBase> ad = Existing(layout.kind).Get(*handle);
  if (!ad) return WarnNotFound(layout.kind);
  ad->On(layout.type).emit(*ad, *args);
}

// Can only warn: the derived part is already gone here, so DestroyNative can't be called.
AdBase::~AdBase() {
  if (disposed_) return;
  Logger::LogWarning(
      support::Format("Dispose() has not been called.  This {0} object is leaking.", kind_));
}

void AdBase::Dispose() {
  // Set before DestroyNative, so a nested or repeated call returns at once.
  if (std::exchange(disposed_, true)) return;
  DestroyNative();
  Existing(kind_).Remove(handle_);
}

}  // namespace duovex::ads::engine
