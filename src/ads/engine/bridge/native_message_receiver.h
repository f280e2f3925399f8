#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace duovex::ads::engine {

// Takes the native SDK's text messages and hands each to the class it is meant for. An unknown or
// malformed message is dropped with a warning.
class NativeMessageReceiver : public duovex::engine::Component {
 public:
  static void Route(std::string_view method, const std::string& text);

 protected:
  void OnMessage(const std::string& method, const std::string& text) override {
    Route(method, text);
  }
};

}  // namespace duovex::ads::engine
