#include "framework/logging/appender.h"

#include <cstdio>

#include "engine/core/console.h"

namespace duovex::framework {
namespace {

bool WantsDetails(const IFormatter& formatter, const LogData& data) {
  return data.exception && HasFlag(formatter.Options(), FormatOptions::PrintExceptionDetails);
}

engine::LogType OutputFor(LogLevel level) {
  if (level <= LogLevel::Error) return engine::LogType::Error;
  return level == LogLevel::Warn ? engine::LogType::Warning : engine::LogType::Log;
}

}  // namespace

EngineAppender::EngineAppender(std::unique_ptr<IFormatter> formatter)
    : Appender(formatter ? std::move(formatter) : std::make_unique<EngineFormatter>()) {}

// The engine's formatter's colour goes to the console beside the line, not as a tag within it, so
// that no tag in the text, which may quote a server, is read as one.
void EngineAppender::Write(const LogData& data) {
  const engine::LogType output = OutputFor(data.log_level);
  if (const auto* colored = dynamic_cast<const EngineFormatter*>(Formatter())) {
    engine::Console::Write(output, colored->DefaultFormatter::Build(data), colored->ColorFor(data));
  } else {
    engine::Console::Write(output, Formatter()->Build(data));
  }
  if (WantsDetails(*Formatter(), data)) {
    engine::Console::Write(engine::LogType::Exception, data.exception->ToString());
  }
}

ConsoleAppender::ConsoleAppender(std::unique_ptr<IFormatter> formatter)
    : Appender(formatter ? std::move(formatter)
                         : std::make_unique<EngineFormatter>(
                               FormatOptions::Default, EngineFormatter::kDefaultTimeFormat, "")) {}

void ConsoleAppender::Write(const LogData& data) {
  std::puts(Formatter()->Build(data).c_str());
  if (WantsDetails(*Formatter(), data)) std::puts(data.exception->ToString().c_str());
}

}  // namespace duovex::framework
