/*
 * Drives the static KA interface from Init to the quit and checks the requests it posts to a local
 * server, the files it keeps and the session and payload details it gives to events. Init needs an
 * application id, a user id and a version, and once it has succeeded further calls are ignored
 * until a restart. With an empty host the events stay in the buffer file, where the fixture's
 * helpers read them; with a server's address they are delivered in order.
 */
#include "analytics/sdk/ka.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/enum_names.h"
#include "support/writer_threads.h"
#include "tests/analytics/sdk_fixture.h"
#include "tests/support/disk_calls.h"
#include "tests/support/fakes/fake_core_compliance_service.h"
#include "tests/support/loopback_server.h"

namespace duovex::analytics {
namespace {

using contracts::EventData;
using testing::ElementsAre;
using testing::IsEmpty;

// Changes the time zone of the whole process, so it must not overlap with another thread that
// reads the environment.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied, because the pointer from getenv may not survive the setenv that follows.
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    before_ ? setenv("TZ", before_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which differs from a TZ set to an empty text; the destructor
  // then unsets it.
  std::optional<std::string> before_;
};

class KATest : public SdkFixture {
 protected:
  static std::shared_ptr<KAConfig> NewConfig(const std::string& host = "") {
    auto config = std::make_shared<KAConfig>();
    config->SetApplicationId("app").SetUserId("user").SetApplicationVersion("2.0").SetIDFA("ad");
    config->hosts.production = host;
    return config;
  }

  // The clock moves while the application is minimized, so the change is seen on return. A
  // negative number turns it back.
  void PauseFor(int seconds) {
    harness.Minimize();
    harness.Clock().SetUnixMilliseconds(engine::Time::UnixMilliseconds() + seconds * 1000);
    harness.Restore();
  }

  // The session details that an event gets now.
  static EventData SessionNow() { return KA::CreateServerRevenueEvent(0)->s; }

  // The names come in the order the directory gives, which is not specified; compare several of
  // them without regard to order.
  Names SdkFiles() const {
    Names files;
    for (const auto& entry : std::filesystem::directory_iterator(harness.DataFolder())) {
      const std::string name = entry.path().filename();
      if (name.starts_with("kelvra")) files.push_back(name);
    }
    return files;
  }
};

TEST_F(KATest, AFirstStartPostsEveryKindOfEventInItsWireForm) {
  // POSIX zones count westwards, so 5:30 is behind UTC and appears as -05:30:00 in the install
  // event.
  const ScopedTimeZone zone("XXX5:30");
  test::LoopbackServer server;
  server.On("/", {.body = "ok"});
  Boot<contracts::IZelvoCoreComplianceService, test::FakeCoreComplianceService>();
  const auto config = NewConfig(server.Url());
  config->AddToPayload("game_index", [] { return "3"; });
  KA::Init(config);
  KA::TrackEvent("gameover", {{"score", "10"}, {"mode", std::nullopt}});
  KA::TrackRevenue(199);
  KA::TrackAttribution("provider-id");
  harness.SettleNetwork();

  // The time and the session are the same in all six events because the clock stands still here.
  const auto wire = [](const std::string& path, const std::string& kind, const std::string& rest) {
    return path + R"( {"t":1718452800,"u":"user","a":"app","e":")" + kind +
           R"(","s":{"i":"1","st":"0"},"d":)" + rest + "}";
  };
  const std::string stamps = R"("game_index":"3","o":"1","t":"1718452800")";
  Names received;
  for (const auto& request : server.Requests()) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
    received.push_back(request.path + " " + request.body);
  }
  // The first three events come from Init itself, the others from the Track calls. The attribution
  // goes to a path of its own but keeps its place in the queue.
  EXPECT_THAT(
      received,
      ElementsAre(
          wire("/", "i",
               R"({"idfa_gaid":"ad","idfv":null,"device":"Duovex Desktop",)"
               R"("os":"Android OS 13 / API-33","app_version":"2.0","tz":"-05:30:00"},"p":null)"),
          wire("/", "l", R"({"app_version":"2.0","sdk_version":"4.3.1"},"p":null)"),
          wire("/", "c",
               R"({"ev":"post_login","app_version":"2.0"},"p":{"idfa":"ad","idfv":null,)"
               R"("platform":"android","app_version":"2.0","sdk_version":"4.3.1","v":"1",)" +
                   stamps + R"(,"idfa_authorized":"True"})"),
          wire("/", "c",
               R"({"ev":"gameover","app_version":"2.0"},"p":{"score":"10","mode":null,)" + stamps +
                   "}"),
          wire("/", "r", R"({"amount":"199","app_version":"2.0"},"p":{)" + stamps + "}"),
          wire("/id-mapping", "c",
               R"({"ev":"id_mapping","app_version":"2.0"},"p":{"adid":"provider-id","idfa":"ad",)"
               R"("idfv":null,"platform":"android","attr_platform":"",)" +
                   stamps + "}")));
  EXPECT_FALSE(KA::HasPendingEvents());
}

// A different case, a trailing line break or an error status each make the reply a refusal. The
// install event therefore stays at the head and is the only one tried, once for each reply.
TEST_F(KATest, OnlyTheExactBodyOkIsAnAcceptance) {
  test::LoopbackServer server;
  KA::Init(NewConfig(server.Url()));
  for (const test::Reply& reply : {test::Reply{.body = "OK"}, test::Reply{.body = "ok\n"},
                                   test::Reply{.status = 500, .body = "ok"}}) {
    server.On("/", reply);
    KA::TrackEvent("kick");
    harness.SettleNetwork();
    EXPECT_EQ(BufferedNames().front(), "i") << reply.body;
  }
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_TRUE(harness.Log().Contains("Code: 500"));
}

TEST_F(KATest, EventsFromBeforeAKillArriveAfterTheNextStartWithoutASecondInstall) {
  KA::Init(NewConfig());
  KA::TrackEvent("offline");
  KillAndRestart();

  test::LoopbackServer server;
  server.On("/", {.body = "ok"});
  KA::Init(NewConfig(server.Url()));
  harness.SettleNetwork();
  Names names;
  for (const auto& request : server.Requests()) {
    names.push_back(NameOf(framework::Json::Deserialize<Event>(request.body)));
  }
  // The loaded events go ahead of those of the new run, which logs in again but has no second "i".
  EXPECT_THAT(names, ElementsAre("i", "l", "post_login", "offline", "l", "post_login"));
}

// After a power cut the disk holds what was synced: the flag must not be there without the event.
TEST_F(KATest, TheInstallIsOnTheDiskBeforeTheFlagThatStandsForIt) {
  using enum contracts::BufferType;
  for (const contracts::BufferType type : {Sync, Async, AsyncThreadOptimized}) {
    SCOPED_TRACE(support::EnumName(type));
    std::vector<std::string> calls;
    {
      const test::DiskCalls disk(harness.DataFolder());
      auto config = NewConfig();
      config->buffer_type = type;
      KA::Init(config);
      // The flag's write waits for the event's, on a thread of its own.
      ASSERT_FALSE(support::WriterThread::WaitForAll());
      calls = disk.Calls();
    }
    // The calls are searched backwards from the last write of the flag. Read forwards, the order
    // must be: sync the buffer's temporary file, rename it, sync the folder, rename the store.
    // Without the first sync the renamed file could be empty after a power cut; without the second
    // the rename itself could be lost.
    const auto flag = std::ranges::find(calls.rbegin(), calls.rend(),
                                        "rename kelvra_analytics_store.tmp kelvra_analytics_store");
    const auto event =
        std::find(flag, calls.rend(), "rename kelvra_analytics_buffer.tmp kelvra_analytics_buffer");
    ASSERT_NE(event, calls.rend());
    EXPECT_NE(std::find(flag, event, "sync ."), event);
    // The session's start, written on a thread of its own, may come between.
    const auto before = std::find_if(std::next(event), calls.rend(), [](const std::string& call) {
      return call.find("kelvra_analytics_buffer") != std::string::npos;
    });
    ASSERT_NE(before, calls.rend());
    EXPECT_EQ(*before, "sync kelvra_analytics_buffer.tmp");
    EXPECT_EQ(BufferedNames().front(), "i");

    KillAndRestart();
    // Without its files, the next type starts as a first install again.
    for (const std::string& name : SdkFiles()) std::filesystem::remove(harness.DataFolder() / name);
  }
}

TEST_F(KATest, AParameterBeatsAnAdditionButNotTheSdksOwnStamps) {
  KA::Init(NewConfig());
  // Added after Init, and still used for the next event. The "3" never reaches the payload, but
  // the message shows that it was asked for.
  KA::Config()->AddToPayload("game_index", [] { return "3"; });
  KA::TrackEvent("x", {{"t", "mine"}, {"game_index", "9"}});
  EXPECT_EQ(LastPayload(), (EventData{{"t", "1718452800"}, {"game_index", "9"}, {"o", "1"}}));
  EXPECT_EQ(harness.Log().Count("Key collusion on key: game_index."), 1);
}

TEST_F(KATest, ASessionLastsThroughShortPausesAndRestarts) {
  KA::Init(NewConfig());
  // 299 seconds away still belong to the session, and 300 begin a new one. A clock turned back
  // does not end it either.
  PauseFor(299);
  EXPECT_EQ(SessionNow(), (EventData{{"i", "1"}, {"st", "299"}}));
  PauseFor(-1000);
  EXPECT_EQ(SessionNow().At("i"), "1");
  EXPECT_EQ(Buffered().size(), 3u);

  PauseFor(300);
  EXPECT_EQ(SessionNow(), (EventData{{"i", "2"}, {"st", "0"}}));
  Restart();
  KA::Init(NewConfig());
  EXPECT_EQ(SessionNow().At("i"), "2");
  // Three events come from the first start, two from the second session and two from the restart,
  // which logs in again although session 2 goes on.
  EXPECT_THAT(BufferedNames(),
              ElementsAre("i", "l", "post_login", "l", "post_login", "l", "post_login"));
}

TEST_F(KATest, EventsWhilePausedOrQuittingJoinTheLastSession) {
  KA::Init(NewConfig());
  harness.Minimize();
  // Far past the 300 seconds that end a session on return, but without a return the session goes
  // on and its time counts up to 1000.
  harness.Clock().Advance(1000);
  KA::TrackEvent("paused");
  harness.Engine().Quit();
  KA::TrackEvent("quit");

  EXPECT_THAT(BufferedNames(), ElementsAre("i", "l", "post_login", "paused", "quit"));
  EXPECT_EQ(Buffered().back().s, (EventData{{"i", "1"}, {"st", "1000"}}));
}

// An empty text counts as missing, and one missing field is enough for Init to do nothing. The
// calls that follow must then neither fail nor leave a file.
TEST_F(KATest, NothingHappensWithoutAValidInit) {
  for (const auto field :
       {&KAConfig::application_id, &KAConfig::user_unique_id, &KAConfig::application_version}) {
    const auto config = NewConfig();
    *config.*field = "";
    KA::Init(config);
  }
  KA::TrackEvent("early");
  EXPECT_EQ(KA::Config(), nullptr);
  EXPECT_FALSE(KA::OnSessionEnded([] {}).Connected());
  EXPECT_FALSE(KA::CreateServerRevenueEvent(1));
  EXPECT_THAT(SdkFiles(), IsEmpty());

  const auto first = NewConfig();
  KA::Init(first);
  KA::Init(NewConfig());
  EXPECT_EQ(KA::Config(), first);
}

TEST_F(KATest, DeviceIdsComeFromTheCallerOnlyWithAnAdvertisingId) {
  KA::Init(NewConfig());
  // The second argument decides: while it is empty, the vendor id is left out. The user passed in
  // does not replace the configured one.
  KA::TrackAttribution("id", "", "other user", "vendor");
  EXPECT_EQ(LastPayload().At("idfv"), std::nullopt);
  KA::TrackAttribution("id", "given", "other user", "vendor");
  EXPECT_EQ(LastPayload().At("idfv"), "vendor");
  EXPECT_EQ(Buffered().back().u, "user");

  // The same id again sends nothing, a different one sends an event, and without an earlier id a
  // new one is refused. That makes 3 events from Init, 2 attributions and 1 change of id: 6.
  KA::ProcessNewIDFA("ad");
  KA::ProcessNewIDFA("new");
  KA::Config()->idfa.reset();
  KA::ProcessNewIDFA("refused without an earlier one");
  EXPECT_EQ(Buffered().size(), 6u);
  EXPECT_EQ(LastPayload().At("idfa"), "new");
}

TEST_F(KATest, DestroyedDataStaysGoneThroughALateReplyAPauseAndTheQuit) {
  test::LoopbackServer server;
  // The reply is held back so that the post is still in flight when the data is destroyed.
  server.On("/", {.body = "ok", .hang = true});
  KA::Init(NewConfig(server.Url()));
  ASSERT_TRUE(harness.StepUntil([&] { return !server.Requests().empty(); }));

  KA::DestroyAnalyticsData();
  EXPECT_EQ(engine::Http::RequestsInFlight(), 0);
  server.ReleaseHanging();
  KA::TrackEvent("late");
  // Longer than a session's limit, so a return would normally log in again and write files.
  PauseFor(400);
  Restart();
  EXPECT_THAT(SdkFiles(), IsEmpty());
}

TEST_F(KATest, DestroyingBeforeInitDeletesEveryFileThatCanBe) {
  KA::Init(NewConfig());
  Restart();
  // A directory with something in it cannot be deleted as a file is. That one failure is logged
  // and must not keep the other files from being deleted.
  std::filesystem::create_directories(harness.DataFolder() / "kelvra_analytics_store.tmp/stuck");
  for (const char* leftover :
       {"kelvra_analytics_store.signature.tmp", "kelvra_analytics_buffer.tmp"}) {
    ASSERT_FALSE(support::AppendToFile(harness.DataFolder() / leftover, "x"));
  }

  KA::DestroyAnalyticsData();
  EXPECT_THAT(SdkFiles(), ElementsAre("kelvra_analytics_store.tmp"));
  EXPECT_EQ(harness.Log().Count("An error occured while deleting analytics data"), 1);
}

TEST_F(KATest, AnotherThreadWaitsForTheFrameAndIsReleasedAtQuit) {
  KA::Init(NewConfig());
  const auto track = [] { KA::TrackEvent("from afar"); };
  // The call is carried out during a frame of the main thread, so that thread has to keep
  // stepping; waiting on the future alone would never end.
  auto call = std::async(std::launch::async, track);
  while (call.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) harness.Step();
  EXPECT_EQ(BufferedNames().back(), "from afar");

  // Whether the thread gets its call in before or after the quit is left to chance, and in both
  // cases the call must end with the exception instead of waiting for a frame that never comes.
  call = std::async(std::launch::async, track);
  harness.Engine().Quit();
  EXPECT_THROW(call.get(), DispatcherClosedException);
}

}  // namespace
}  // namespace duovex::analytics
