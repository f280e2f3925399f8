#pragma once

#include <memory>

#include "platform/android/iandroid_runtime.h"

namespace duovex::framework {

// The phone's operating system, which the application information and the storage queries ask.
// Start-up hands it in; until then the application information answers as on any platform. Main
// thread only.
class AndroidRuntime {
 public:
  // The application information is read afresh from it.
  static void Set(std::shared_ptr<const platform::IAndroidRuntime> runtime);
  // Null until one is handed in.
  static const platform::IAndroidRuntime* Get();
};

}  // namespace duovex::framework
