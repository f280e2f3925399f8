/*
 * Keeps one on/off switch for the ad engine's warnings and passes the same choice to the native
 * SDK. Warnings reach the console only while an engine exists and the switch is on.
 */
#include "ads/engine/logger.h"

#include "ads/engine/bridge/native_interface.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "support/format.h"

namespace duovex::ads::engine {
namespace {

struct LoggerState {
  bool enabled = false;
};

LoggerState& State() { return duovex::engine::Singleton<LoggerState>(); }

}  // namespace

bool Logger::Enabled() { return State().enabled; }

void Logger::SetEnabled(bool enabled) {
  State().enabled = enabled;
  NativeInterface::SetLoggingEnabled(enabled);
}

// Changes the native side only; nothing is kept here, and Enabled() does not reflect it.
void Logger::SetMemoryLogEnabled(bool enabled) {
  NativeInterface::SetMemoryLoggingEnabled(enabled);
}

// The engine is tested first, so without one neither the switch nor the console is touched and the
// message is dropped.
void Logger::LogWarning(std::string_view message) {
  if (duovex::engine::HasEngine() && Enabled()) duovex::engine::Console::LogWarning(message);
}

void Logger::LogMalformedMessage(std::string_view what) {
  LogWarning(support::Format("Dropped a malformed native message: {0}.", what));
}

}  // namespace duovex::ads::engine
