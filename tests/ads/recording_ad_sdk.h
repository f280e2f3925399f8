/*
 * Wraps the desktop ad SDK so that tests can compare the exact calls it receives: static and
 * object calls are turned into text, appended to one list and then passed on unchanged.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ad_sdk/desktop_ad_sdk.h"
#include "support/format.h"
#include "support/text.h"

namespace duovex::test {

// The desktop stand-in, with each call written down as "showRewardedAd(object, activity, null)".
class RecordingAdSdk : public platform::DesktopAdSdk {
 public:
  platform::NativeValue CallStatic(std::string_view class_name, std::string_view method,
                                   const platform::NativeArguments& args) override {
    // Recording comes before forwarding, so a call that sets off further calls stands ahead of
    // them in the list.
    Record(method, args);
    return DesktopAdSdk::CallStatic(class_name, method, args);
  }
  platform::NativeValue Call(const platform::NativeObjectRef& object, std::string_view method,
                             const platform::NativeArguments& args) override {
    // Reading a handle's hash is left out, as it would clutter the exact lists.
    if (method != "hashCode") Record(method, args);
    return DesktopAdSdk::Call(object, method, args);
  }

  // Matches by prefix, so a short name also counts longer ones. Ending it with "(", as in
  // "destroyCustomContent(", pins the method.
  int Count(std::string_view prefix) const {
    return std::ranges::count_if(calls, [&](const auto& call) { return call.starts_with(prefix); });
  }

  std::vector<std::string> calls;

 private:
  void Record(std::string_view method, const platform::NativeArguments& args) {
    std::vector<std::string> texts;
    for (const auto& value : args) {
      texts.push_back(std::visit([this](const auto& held) { return Show(held); }, value));
    }
    calls.push_back(std::string(method) + "(" + support::Join(texts, ", ") + ")");
  }

  template <class T>
  std::string Show(const T& value) {
    return support::ToText(value);
  }
  // These plain overloads win over the template for their exact types.
  std::string Show(std::monostate) { return "null"; }
  std::string Show(const platform::NativeObjectRef& object) {
    // Only the current activity is told apart; other objects all read "object".
    return object == CurrentActivity() ? "activity" : "object";
  }
};

}  // namespace duovex::test
