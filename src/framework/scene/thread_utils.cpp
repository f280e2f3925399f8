#include "framework/scene/thread_utils.h"

#include <exception>
#include <utility>

#include "framework/logging/logger.h"

namespace duovex::framework {

std::jthread ThreadUtils::RunOnThread(std::function<void()> action) {
  return std::jthread([action = std::move(action)] {
    try {
      action();
    } catch (...) {
      Logger::Factory::Create("KelvraGames.Framework.Core.ThreadUtils")
          .Error("A worker thread ended with an exception.", std::current_exception());
    }
  });
}

}  // namespace duovex::framework
