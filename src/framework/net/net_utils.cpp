#include "framework/net/net_utils.h"

#include <utility>

#include "engine/core/settings.h"
#include "engine/core/singleton.h"
#include "framework/logging/logger.h"
#include "framework/util/date_time_utils.h"
#include "platform/ping/ping.h"

namespace duovex::framework {
namespace {

constexpr float kPatienceSeconds = 10;

struct LastCheck {
  bool initialized = false;
  bool connected = false;
  std::int64_t timestamp = 0;
};

engine::Routine Check(std::function<void(bool)> status_callback) {
  const EngineTimeWrapper time;
  const float start = time.GetTimeSinceLevelLoad();
  platform::DesktopPing ping(engine::Setting("device.pingAddress"));
  while (!ping.IsDone() && time.GetTimeSinceLevelLoad() - start <= kPatienceSeconds) {
    co_await engine::EndOfFrame();
  }

  const bool connected = ping.IsDone();
  Logger::Factory::Create("KelvraGames.Framework.Core.Network.NetUtils")
      .Info("Client connection status: {0}!", connected ? "CONNECTED" : "DISCONNECTED");
  if (status_callback) status_callback(connected);
  engine::Singleton<LastCheck>() = {true, connected, DateTimeUtils::GetCurrentEpochSeconds()};
}

}  // namespace

void NetUtils::CheckConnection(ICoroutineController& controller,
                               std::function<void(bool)> status_callback) {
  controller.Start(Check(std::move(status_callback)));
}

bool NetUtils::Initialized() { return engine::Singleton<LastCheck>().initialized; }

bool NetUtils::Connected() { return engine::Singleton<LastCheck>().connected; }

std::int64_t NetUtils::LastCheckTimestamp() { return engine::Singleton<LastCheck>().timestamp; }

}  // namespace duovex::framework
