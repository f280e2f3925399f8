/*
 * Checks the logging library by what reaches a recording appender: which messages pass the rules,
 * how arguments and exceptions end up in the text, and how faulty appenders are contained. The
 * LoggerTest fixture registers that appender, which adds the text of a message to lines and keeps
 * the latest whole message in last. Appenders, rules and player id are static state in Config, so
 * the fixture sets them up and clears them around a test. The remaining tests cover console
 * output, sampling by user, and preconditions, whose failures pass through the same logger.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "base/logger/log.h"
#include "base/logger/log_sampler.h"
#include "base/preconditions/multi_preconditions.h"

namespace duovex::base::logger {
namespace {

using testing::ElementsAre;

struct FunctionAppender : AppenderBase {
  // Both overrides on stack traces matter: the first admits that the appender wants them, the
  // second narrows that to Error. A Warn therefore arrives without a trace and an Error with one.
  explicit FunctionAppender(std::function<void(const LogMessage&)> function)
      : write(std::move(function)) {}
  void WriteMessage(const LogMessage& message) override { write(message); }
  bool UsesStackTrace() const override { return true; }
  bool UsesStackTraceForLevel(LogLevel level) const override { return level == LogLevel::Error; }

  std::function<void(const LogMessage&)> write;
};

// Starts from the default rules, with "console" recording.
struct LoggerTest : testing::Test {
  LoggerTest() {
    // The odd blanks and capital are deliberate: the rules name this appender as "console" or
    // "CONSOLE" and still find it. The lambda holds a pointer to the fixture, so the appender has
    // to leave the registry before the fixture dies.
    Config::RegisterAppender(" Console ",
                             std::make_shared<FunctionAppender>([this](const LogMessage& message) {
                               last = message;
                               lines.push_back(message.message);
                             }));
    // Replacing an appender does not make loggers look at it; setting the rules does.
    Config::SetCurrent(Config::Current());
  }
  ~LoggerTest() override {
    Config::ClearAppenders();
    Config::SetPlayerId(std::nullopt);
    Config::SetCurrent(nullptr);
  }

  Logger log{"A.B"};
  std::vector<std::string> lines;
  LogMessage last;
};

TEST_F(LoggerTest, FormatsArgumentsOnlyWhenItMust) {
  int calls = 0;
  // Counts its own calls. The padded "1" in the expected text proves that neither the switched-off
  // Debug line nor the text without a brace called it.
  const auto costly = [&] { return std::to_string(++calls); };
  log.Debug("off {0}", costly);
  log.Info("no brace", costly);
  log.Info("", 1);
  // Neither the empty text nor a number outside the named levels yields a line.
  log.Log(static_cast<LogLevel>(9), "no level");
  // {0,3} right-aligns in three columns, so "1" becomes "  1". An empty optional and a null C
  // string both print as (null).
  log.Info("{0,3}|{1}|{2}|{3}", costly, std::optional<int>(), std::vector{1, 2},
           std::map<int, const char*>{{1, "a"}, {2, nullptr}});
  // A malformed placeholder costs the formatting but not the message, whose raw text is logged.
  log.Warn("unclosed {0", 5);
  EXPECT_THAT(lines, ElementsAre("no brace", "  1|(null)|[ { 1 } { 2 } ]|[ { 1=a }, { 2=(null) } ]",
                                 "unclosed {0"));
  EXPECT_FALSE(last.stack_trace);
}

TEST_F(LoggerTest, NoExceptionIsLost) {
  const std::runtime_error first("first");
  const std::logic_error second("second");
  log.Error("after", first);
  EXPECT_EQ(last.exception->message, "first");
  EXPECT_TRUE(last.stack_trace);
  // No placeholder refers to the trailing exception, so it becomes the exception of the message.
  // In the next call that place is taken by first, and second is appended to the text instead.
  log.Error("stray {0}", 1, second);
  EXPECT_EQ(last.exception->message, "second");
  log.Error(first, "both {0}", 1, second);
  EXPECT_EQ(last.message,
            "both 1\nDetected exception in incorrectly formatted log:\nstd::logic_error: second");
}

TEST_F(LoggerTest, RulesFromTextRouteByNameLevelAndPlayer) {
  // The first character of a rule is its separator, here | and later ;. The two malformed entries
  // are skipped and loading still succeeds. The unknown appender "nobody" does no harm either.
  const auto loaded = Config::Load({"x", "|too|few|fields", "|ENABLE| debug |.*|CONSOLE,nobody",
                                    R"(;on;2;^A\.;console;p1, p2)"});
  ASSERT_TRUE(loaded.IsSuccessful());
  Config::SetCurrent(loaded.config);
  EXPECT_TRUE(log.IsEnabled(LogLevel::Debug) && !log.IsEnabled(LogLevel::Trace));
  // The second rule names p1 and p2, so it applies from here on. Its level 2 admits Warn but not
  // Info and overrides the broader Debug rule before it.
  Config::SetPlayerId("p2");
  EXPECT_TRUE(log.IsEnabled(LogLevel::Warn) && !log.IsEnabled(LogLevel::Info));
  // Removing a rule from the config in use takes effect at once, without another SetCurrent.
  EXPECT_TRUE(loaded.config->RemoveLogConfig(loaded.config->LogConfigs().back()));
  EXPECT_TRUE(log.IsEnabled(LogLevel::Info));

  EXPECT_EQ(Config::Load({"|enable|loud|.*|console"}).error, NoxLoggerLoadError::InvalidFormat);
  EXPECT_EQ(Config::Load({"|enable|Info|(|console"}).error, NoxLoggerLoadError::InvalidFormat);
  EXPECT_EQ(Config::LoadFromFile("no such file").error, NoxLoggerLoadError::NotFound);
  // Built directly, a rule with an unreadable pattern does not throw; Applies just returns false.
  EXPECT_FALSE(LogConfig(true, LogLevel::Info, "(", {"console"}, {}, true)
                   .Applies("A", LogLevel::Trace, {}));
}

TEST_F(LoggerTest, AnAppenderThatThrowsOrLogsCostsTheOthersNothing) {
  // Logs from inside its own delivery and then throws. The nested message must not reach the
  // recorder, or start an endless recursion.
  Config::RegisterAppender("unruly", std::make_shared<FunctionAppender>([this](const LogMessage&) {
                             log.Error("nested");
                             throw std::runtime_error("broken");
                           }));
  // Slot 0 holds the fixture's recorder. Under a second name it can be listed behind the unruly
  // appender.
  Config::RegisterAppender("after", Config::GetAppender(0));
  Config::SetCurrent(Config::Load({"|enable|Info|.*|unruly,after"}).config);
  log.Info("once");
  EXPECT_THAT(lines, ElementsAre("once"));
}

TEST_F(LoggerTest, AFullRegistryRefusesEvenAReplacement) {
  const auto appender = Config::GetAppender(0);
  // Starts at 1 because the fixture's recorder already occupies one slot.
  for (int i = 1; i < Config::kMaxAppenders; ++i)
    ASSERT_TRUE(Config::RegisterAppender(std::to_string(i), appender));
  EXPECT_FALSE(Config::RegisterAppender("console", appender));
}

TEST(ConsoleAppender, StampsTheInstantInUtc) {
  testing::internal::CaptureStdout();
  // The time is passed in local form, yet the output shows 13:02:03+00:00 again, whatever the time
  // zone of the machine.
  ConsoleAppender().WriteMessage(
      {.level = LogLevel::Error,
       .name = "A.B",
       .message = "Boom",
       .time_occurred = support::DateTime::FromParts(2020, 5, 1, 13, 2, 3).ToLocal()});
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "2020-05-01 13:02:03+00:00 [A.B] ERROR: Boom\n");
}

TEST(LogSampler, GivesEachUserOneAnswer) {
  LogSampler sampler(0.5, true);
  EXPECT_FALSE(sampler.IsSampled());
  int sampled = 0;
  for (int user = 0; user < 200; ++user) {
    const bool answer = sampler.IsSampled(std::to_string(user));
    // A new sampler gives the same answer, so the answer depends on the user id and not on the
    // instance or on chance.
    EXPECT_EQ(LogSampler(0.5, true).IsSampled(std::to_string(user)), answer);
    sampled += answer;
  }
  // A rate of 0.5 over 200 users should sample about 100; 70 to 130 passes.
  EXPECT_NEAR(sampled, 100, 30);
}

TEST_F(LoggerTest, AFailedPreconditionIsLoggedAndReturned) {
  using preconditions::Preconditions;
  EXPECT_TRUE(Preconditions::NotNullOrEmpty("x"));
  EXPECT_FALSE(Preconditions::NotNull(static_cast<int*>(nullptr)));
  // Without arguments the braces stay as they are, while the next check, which passes 5, has them
  // filled in.
  EXPECT_FALSE(Preconditions::True(false, "{0}"));
  EXPECT_FALSE(Preconditions::False(true, "{0}", 5));
  EXPECT_THAT(lines,
              ElementsAre("Precondition Failed! Object is null when it's supposed to be not null. ",
                          "Precondition Failed! Statement is not true. {0}",
                          "Precondition Failed! Statement is not false. 5"));
  EXPECT_EQ(last.name, "Varnox.Core.ErrorHandling.PreconditionsFail");
}

TEST_F(LoggerTest, CollectedFailuresStayBounded) {
  preconditions::MultiPreconditions checks;
  checks.True(true);
  EXPECT_TRUE(checks.AsPreconditionsResult());
  checks.True(false, std::string(10'000, 'x'));
  EXPECT_EQ(checks.ErrorMessage().size(), 8192u);
  // NullOrEmpty fails on "text", which makes 20 failures with the long one. Of these 16 are kept
  // and 4 are merely counted. The count follows a plain line break, so splitting at ";\n" still
  // gives 16 pieces.
  for (int i = 0; i < 19; ++i) checks.NullOrEmpty("text");
  EXPECT_EQ(support::Split(checks.ErrorMessage(), ";\n").size(), 16u);
  EXPECT_THAT(checks.ErrorMessage(),
              testing::EndsWith("empty. \n4 additional error messages not included"));
}

}  // namespace
}  // namespace duovex::base::logger
