/*
 * Keeps an id in the preferences and takes its absence as the sign of a first launch. InitSdk must
 * come before StartSdk, which reads or makes the id and then posts the conversion report to the
 * receiver.
 */
#include "platform/apps_flyer/desktop_apps_flyer.h"

#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"

namespace duovex::platform {

void DesktopAppsFlyer::InitSdk(const std::string& /*dev_key*/, const Text& /*app_id*/,
                               IAppsFlyerConversionData& receiver) {
  receiver_ = &receiver;
}

void DesktopAppsFlyer::StartSdk() {
  // Without a receiver no id is made either, so the first launch is not used up.
  if (!receiver_) return;

  id_ = engine::Preferences::GetString(kIdKey);
  const bool first_launch = id_.empty();
  if (first_launch) {
    // Ten digits hold any 32-bit value: 42 becomes 0000000042.
    id_ = fmt::format("{}-{:010}", engine::Time::UnixMilliseconds(), std::random_device()());
    engine::Preferences::SetString(kIdKey, id_);
    engine::Preferences::Save();
  }

  const support::JsonValue conversion = {{"af_status", "Organic"},
                                         {"is_first_launch", first_launch}};
  // Captures the receiver and the text but not this, so the report does not need this object to
  // live on.
  engine::Runtime::Post([receiver = receiver_, text = support::DumpJson(conversion)] {
    receiver->onConversionDataSuccess(text);
  });
}

std::optional<IAppsFlyer::CallbackData> DesktopAppsFlyer::ParseCallbackText(
    const std::string& text) const {
  const std::optional<support::JsonValue> json = support::ParseJson(text);
  // The text "null" yields nothing, while an array such as [1] or text that does not parse throws.
  if (json && json->is_null()) return std::nullopt;
  if (!json || !json->is_object()) throw std::invalid_argument("The text is not a JSON object.");

  CallbackData data;
  for (const auto& member : json->items()) data.Set(member.key(), member.value());
  return data;
}

}  // namespace duovex::platform
