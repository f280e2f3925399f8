/*
 * Checks a logger tree from name lookup to final output. A record enters through a child logger,
 * is filtered by a level, and goes to an appender, both of which may come from the parent. The
 * appender either records it directly or has a formatter build the line before the console
 * receives it. Detached loggers give tests a root outside the shared tree.
 */
#include "framework/logging/logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/logging/appender.h"
#include "tests/support/log_capture.h"

namespace duovex::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Needs no formatter, hence the null, because Write builds its text from the record and never asks
// for a formatted line.
struct TextRecorder : Appender {
  TextRecorder() : Appender(nullptr) {}
  void Write(const LogData& data) override {
    texts.push_back(data.Text() + (data.exception ? " | " + data.exception->message : ""));
  }
  std::vector<std::string> texts;
};

TEST(LoggerTest, NamesFormATree) {
  Logger& c = Logger::Factory::Create("A.B.C");
  EXPECT_EQ(&c, &Logger::Factory::Create("A.B.C"));
  EXPECT_EQ(c.Parent(), &Logger::Factory::Create("A.B"));
  EXPECT_EQ(c.FullCategoryName(), "A.B.C");
  // The second dot stays with the child's category, so the full name still reads A..B.
  EXPECT_EQ(Logger::Factory::Create("A..B").Category(), ".B");
  EXPECT_EQ(Logger::Factory::Create("A..B").FullCategoryName(), "A..B");
  EXPECT_THROW(Logger::Factory::Create("A."), Exception);
  EXPECT_NE(Logger::Factory::Detached("A").get(), &Logger::Factory::Create("A"));
}

TEST(LoggerTest, InheritsLevelAndAppenderAndNeverTrustsAPattern) {
  const auto root = Logger::Factory::Detached("Root");
  const auto recorder = std::make_shared<TextRecorder>();
  root->SetAppender(
      std::make_shared<AppenderArray>(std::vector<std::shared_ptr<IAppender>>{recorder}));
  const Logger child("Child", root.get());

  // The child has no level or appender of its own. This record is dropped under the root's
  // starting level; once the root is set to Debug, the child's Debug record passes while Trace
  // stays below the limit.
  child.Info("dropped");
  root->SetLevel(LogLevel::Debug);
  child.Trace("dropped");
  child.Log(LogLevel::Off, "dropped");
  // The trailing exception fills no placeholder. It is attached to the record, which is why the
  // recorder adds "| disk".
  child.Debug("x {0} {1} {2}", 5, true, LogLevel::Warn, IOException("disk"));
  child.Warn("{\"json\": {0}}");
  // The pattern asks for {1} but has one argument, so it is logged untouched, not half filled as
  // "{1} of {1}".
  child.Warn("{0} of {1}", "{1}");
  EXPECT_THAT(recorder->texts,
              ElementsAre("x 5 True Warn | disk", "{\"json\": {0}}", "{0} of {1}"));
}

TEST(LoggerTest, FormatsLines) {
  using enum FormatOptions;
  const LogData data{.log_level = LogLevel::Warn,
                     .message = "m",
                     .time = support::DateTime::FromParts(2021, 3, 5, 19, 7, 2),
                     .full_category_name = "A.B",
                     .exception = ExceptionInfo{"Type", "why"}};
  // Flags passed in replace the defaults: the second case does not name UseColor, so its line
  // loses the colour tag.
  const std::pair<EngineFormatter, std::string> cases[] = {
      {EngineFormatter(),
       "<color=#ffff00ff>[KG] [WARN] [2021-03-05 19:07:02] [A.B] m (Type:why)</color>"},
      {EngineFormatter(ShortLogLevel | HideTime), "[KG] [W] [A.B] m (Type:why)"},
      {EngineFormatter(UseColor | HideLogLevel | HideCategoryNames | PrintExceptionDetails, "", ""),
       "[KG] m"},
  };
  for (const auto& [formatter, line] : cases) EXPECT_EQ(formatter.Build(data), line);
}

TEST(LoggerTest, RoutesLevelsToTheConsolesOutputs) {
  const test::LogCapture console;
  const auto logger = Logger::Factory::Detached("Root");
  logger->SetLevel(LogLevel::All);
  logger->SetAppender(std::make_shared<EngineAppender>(
      std::make_unique<DefaultFormatter>(FormatOptions::PrintExceptionDetails)));
  // One call yields two console entries, the message as an error and the exception on its own
  // output.
  logger->Fatal("fatal", IOException("disk"));
  logger->Warn("warn");
  logger->Custom("custom");
  EXPECT_THAT(console.Lines(engine::LogType::Error), ElementsAre(HasSubstr("fatal")));
  EXPECT_THAT(console.Lines(engine::LogType::Exception), ElementsAre("IOException: disk"));
  EXPECT_THAT(console.Lines(engine::LogType::Warning), ElementsAre(HasSubstr("warn")));
  EXPECT_THAT(console.Lines(engine::LogType::Log), ElementsAre(HasSubstr("custom")));
}

}  // namespace
}  // namespace duovex::framework
