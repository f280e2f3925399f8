/*
 * Runs the event buffer, on the main thread and on a worker thread, against a server that answers
 * when the test tells it to, and compares what was posted with what the encrypted file holds. Open
 * makes a buffer from the shared config and kicks it, Send adds events, and Answer waits for the
 * post in flight and completes it, after which the next event may go out. An accepted event leaves
 * the queue; a refused one stays at its head. Opening again stands for a restart: what was in
 * memory is gone and the file is loaded.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "analytics/sdk/buffers/buffer_async.h"
#include "tests/analytics/sdk_fixture.h"
#include "tests/support/disk_calls.h"

namespace duovex::analytics {
namespace {

using contracts::BufferType;
using testing::ElementsAre;

// Holds each post until the test answers it.
struct ManualServer : IHttpAdapter {
  void SendEvent(const KAConfig&, const Event& event, Callback success, Callback failure) override {
    // The callbacks stay set until Answer takes them, so a set one means that the previous post is
    // still unanswered.
    EXPECT_FALSE(on_success) << "two posts at once";
    posted.push_back(event);
    on_success = std::move(success);
    on_failure = std::move(failure);
  }

  // Both callbacks are taken out before one is called, because the call may post the next event at
  // once and store new callbacks here. Clearing them afterwards would lose those. There must be a
  // post in flight; the fixture's Answer waits for one.
  void Answer(bool accept) {
    const Callback success = std::exchange(on_success, nullptr);
    const Callback failure = std::exchange(on_failure, nullptr);
    accept ? success() : failure();
  }

  std::vector<Event> posted;
  Callback on_success;
  Callback on_failure;
};

// The payload has a null value and preset "o" and "t", so comparing a whole event after its way
// through the file covers these too.
Event Named(const std::string& name, const std::string& version = "1.0") {
  return {.t = 5,
          .e = "c",
          .d = {{"ev", name}, {"app_version", version}},
          .p = contracts::EventData{{"z", std::nullopt}, {"a", "1"}, {"o", "1"}, {"t", "5"}}};
}

class BufferFixture : public SdkFixture {
 protected:
  // Drops the present buffer as a kill would, and loads a new one.
  void Open(BufferType type = BufferType::Sync) {
    // The old buffer goes before the server is reset, since it works with that server. The reset
    // also forgets a post left unanswered, which would otherwise trip the check for two posts at
    // once.
    buffer.reset();
    server = {};
    config.buffer_type = type;
    buffer = CreateBuffer({.file = BufferFile(),
                           .key = {framework::DictionaryFile::EncryptionKey(),
                                   framework::DictionaryFile::EncryptionIV()},
                           .config = config,
                           .scene_adapter = engine::Object::Create("Host").Add<SceneAdapter>(),
                           .http_adapter = server});
    // Starts the delivery of events loaded from the file; without it they would wait for the next
    // kick.
    buffer->KickQueue();
  }

  // Brings the file up to date before it is read. There may be no buffer yet, or none any more.
  void Settle() const override {
    if (buffer) buffer->SaveNow();
  }

  // Steps frames in real time, since a worker thread keeps no other.
  bool Eventually(const std::function<bool()>& condition) {
    // The limit matters only to a failing run. The condition is tested before the first step, so
    // one that already holds steps no frame.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      harness.Step();
      std::this_thread::yield();
    }
    return true;
  }

  // Throws rather than recording a failure, because going on would call an empty callback.
  void AwaitPost() {
    if (!Eventually([&] { return server.on_success != nullptr; }))
      throw std::logic_error("no post");
  }

  void Answer(bool accept) {
    AwaitPost();
    server.Answer(accept);
  }

  KAConfig config;
  ManualServer server;
  std::unique_ptr<IBuffer> buffer;
};

class EveryBufferTest : public BufferFixture, public testing::WithParamInterface<BufferType> {};

// Thirty of the ninety events are answered while sending (i = 0, 3, ... 87), so the queue grows by
// two for every three sent. The other sixty answers empty it, and the file is left behind empty.
TEST_P(EveryBufferTest, PostsEachEventOnceInOrderWhileMoreArrive) {
  Open(GetParam());
  Names sent;
  for (int i = 0; i < 90; ++i) {
    buffer->Send(Named(sent.emplace_back(std::to_string(i))));
    if (i % 3 == 0) Answer(true);
  }
  for (int i = 0; i < 60; ++i) Answer(true);

  EXPECT_TRUE(Eventually([&] { return !buffer->HasPendingEvents(); }));
  buffer->DestroyBuffer();
  EXPECT_EQ(NamesOf(server.posted), sent);
  EXPECT_EQ(support::ReadFile(BufferFile()), "");
}

TEST_P(EveryBufferTest, ARefusedHeadWaitsForAKickAndIsThenMarkedOffline) {
  Open(GetParam());
  buffer->Send(Named("first"));
  Answer(false);
  // Time alone does not bring a retry: twenty frames pass without a second post.
  harness.Step(20);
  EXPECT_EQ(server.posted.size(), 1u);

  buffer->KickQueue();
  Answer(true);
  EXPECT_THAT(NamesOf(server.posted), ElementsAre("first", "first"));
  EXPECT_EQ(server.posted[0].p->At("o"), "1");
  EXPECT_EQ(server.posted[1].p->At("o"), "0");
}

// An event whose post has had no answer counts as not accepted and is posted again after the
// start. One sent after DestroyBuffer still reaches the file.
TEST_P(EveryBufferTest, AQuitKeepsWhatWasNotAcceptedForTheNextStart) {
  Open(GetParam());
  buffer->Send(Named("accepted"));
  AwaitPost();
  buffer->Send(Named("during the post"));
  server.Answer(true);
  buffer->DestroyBuffer();
  buffer->Send(Named("while quitting"));

  Open(GetParam());
  Answer(true);
  Answer(true);
  EXPECT_THAT(server.posted, ElementsAre(Named("during the post"), Named("while quitting")));
}

// When reading fails, the file may still hold events that the buffer does not know of, and any
// write would replace them. The session therefore runs from memory: its events are posted, but
// neither Persist nor DestroyBuffer touches the disk.
TEST_P(EveryBufferTest, AFileThatCannotBeReadIsLeftAsItIsAndNotWritten) {
  Open(GetParam());
  buffer->Send(Named("kept"));
  buffer->SaveNow();
  const auto kept = support::ReadFile(BufferFile());
  buffer.reset();
  {
    test::DiskCalls disk(harness.DataFolder());
    disk.Fail("read " + BufferFile().filename().string(), EIO);
    Open(GetParam());
    buffer->Send(Named("this session's"));
    Answer(true);
    buffer->Send(Named("another"));
    buffer->Persist();
    buffer->DestroyBuffer();
    EXPECT_THAT(disk.Calls(), testing::IsEmpty());
  }
  EXPECT_EQ(support::ReadFile(BufferFile()), kept);
  EXPECT_EQ(harness.Log().Count("cannot be read; it is left as it is"), 1);
}

INSTANTIATE_TEST_SUITE_P(MainThread, EveryBufferTest, testing::Values(BufferType::Sync));
INSTANTIATE_TEST_SUITE_P(WorkerThread, EveryBufferTest,
                         testing::Values(BufferType::Async, BufferType::AsyncThreadOptimized,
                                         BufferType::AsyncThreadOptimized_WithVOPEX4275Fix));

using ThreadedBufferTest = BufferFixture;

TEST_F(ThreadedBufferTest, AResultWakesTheWorkerAndSetsTheOnlineFlag) {
  Open(BufferType::AsyncThreadOptimized);
  buffer->Send(Named("only"));
  Answer(false);
  // The flag is set inside the callback and can be checked at once. The file is written by the
  // worker, so its content has to be waited for.
  EXPECT_EQ(config.is_sdk_online, "0");
  buffer->Persist();
  EXPECT_TRUE(Eventually([&] { return LastPayload().At("o") == "0"; }));

  buffer->KickQueue();
  Answer(true);
  EXPECT_EQ(config.is_sdk_online, "1");
  EXPECT_TRUE(Eventually([&] { return Buffered().empty(); }));
}

TEST_F(ThreadedBufferTest, OldAssetBundleEventsAreDroppedOnceForEachInstallation) {
  // The events are written by the plain buffer and then loaded by the type that cleans up. Of the
  // three, only asset_bundle_load at 8.3.1 goes: "start" has the same version but another name,
  // and the download has a newer version.
  const auto fill_and_clean = [&] {
    Open();
    buffer->Send(Named("asset_bundle_load", "8.3.1"));
    buffer->Send(Named("start", "8.3.1"));
    buffer->Send(Named("asset_bundle_download", "8.4.0"));
    Open(BufferType::AsyncThreadOptimized_WithVOPEX4275Fix);
  };
  fill_and_clean();
  EXPECT_THAT(BufferedNames(), ElementsAre("start", "asset_bundle_download"));
  // The mark must be flushed, not just set, or a kill could lose it and the cleanup would run
  // again.
  EXPECT_TRUE(store.flushed.Contains("VOPEX_4275_cleanup_completed"));

  fill_and_clean();
  // Two events from the first round and three from the second: with the mark stored, nothing is
  // dropped.
  EXPECT_EQ(Buffered().size(), 5u);
}

using BufferFileTest = BufferFixture;

TEST_F(BufferFileTest, EventsAreStampedWithTheResultOfTheLastPost) {
  Open();
  buffer->Send(Named("a"));
  Answer(false);
  // Sending also posts the refused head again, which gives the next Answer a post to complete.
  buffer->Send(Named("b"));
  EXPECT_EQ(Buffered()[0].p->At("o"), "0");
  EXPECT_EQ(LastPayload().At("o"), "0");

  Answer(true);
  buffer->Send(Named("c"));
  EXPECT_EQ(LastPayload().At("o"), "1");
}

TEST_F(BufferFileTest, AddingAnEventOfflineDoesNotReplaceTheFile) {
  Open();
  buffer->Send(Named("a"));
  Answer(false);
  buffer->Send(Named("b"));
  // Writes out the changes from the first refusal, so that what follows concerns only the adding
  // of events.
  buffer->SaveNow();
  const auto link = harness.DataFolder() / "link";
  // A replaced file would be a new one, with the link still naming the old. If both are the same
  // file at the end, the events were appended in place.
  std::filesystem::create_hard_link(BufferFile(), link);

  for (const char* name : {"c", "d"}) {
    Answer(false);
    buffer->Send(Named(name));
  }
  EXPECT_TRUE(std::filesystem::equivalent(BufferFile(), link));
  EXPECT_THAT(BufferedNames(), ElementsAre("a", "b", "c", "d"));
}

TEST_F(BufferFileTest, DamagedLinesAreSkippedAndTheRestDelivered) {
  const auto cipher = framework::DictionaryFile::MakeConverter();
  const auto line = [&](const char* name) { return cipher.Encrypt(Named(name).ToJson()); };
  // The start of a line without its end or line break, as an interrupted append leaves it.
  const std::string torn = line("torn").substr(0, 50);
  ASSERT_FALSE(support::AppendToFile(
      BufferFile(),
      support::Join({line("a"), "not base64!", "", cipher.Encrypt("null"),
                     cipher.Encrypt("{\"t\":"), cipher.Encrypt("{\"d\":[1]}"), line("b"), torn},
                    "\n")));
  Open();
  buffer->Send(Named("c"));
  // The five are the text that is not base64, the null, the cut JSON, the "d" of the wrong type
  // and the torn line. The empty line is passed over without a message.
  EXPECT_EQ(harness.Log().Count("Failed to load from buffer"), 5);

  // Loading again shows that "c" was not glued to the torn line before it.
  Open();
  for (int i = 0; i < 3; ++i) Answer(true);
  EXPECT_THAT(NamesOf(server.posted), ElementsAre("a", "b", "c"));
  EXPECT_FALSE(buffer->HasPendingEvents());
}

TEST_F(BufferFileTest, AFailedRewriteKeepsTheOldFileAndIsMadeUpFor) {
  Open();
  buffer->Send(Named("a"));
  buffer->Send(Named("b"));
  buffer->SaveNow();
  const auto obstacle = support::TemporaryPathOf(BufferFile());
  // A directory that is not empty stands where the temporary file should go, so the new content
  // cannot be written and the old file stays, still with the accepted "a".
  std::filesystem::create_directories(obstacle / "in the way");
  Answer(true);
  EXPECT_THAT(BufferedNames(), ElementsAre("a", "b"));
  EXPECT_TRUE(harness.Log().Contains("Failed to write buffer"));

  std::filesystem::remove_all(obstacle);
  // The next change writes the file from the queue in memory, where "a" is already gone.
  buffer->Send(Named("c"));
  EXPECT_THAT(BufferedNames(), ElementsAre("b", "c"));
}

class BoundedBufferTest : public BufferFixture {
 protected:
  // One line per event. A missing file counts as no events.
  std::vector<std::string> Lines() const {
    Settle();
    return support::SplitNonEmpty(support::ReadFile(BufferFile()).value_or(""), "\n");
  }

  static std::string NameIn(const std::string& line) {
    return NameOf(framework::Json::Deserialize<Event>(
        framework::DictionaryFile::MakeConverter().Decrypt(line)));
  }

  // Of events "0" to `sent` - 1, the file holds the head and the newest within both bounds, and the
  // oldest of those is posted after the head. Returns how many it holds.
  std::size_t ExpectTheHeadAndTheNewestKept(std::size_t sent) {
    const std::vector<std::string> kept = Lines();
    EXPECT_LE(kept.size(), EventQueue::kMostEvents);
    EXPECT_LE(std::filesystem::file_size(BufferFile()), EventQueue::kMostBytes);
    // The checks below read the first, second and last lines, so they need the head and at least
    // two more.
    if (kept.size() < 3) {
      ADD_FAILURE() << "only " << kept.size() << " kept";
      return kept.size();
    }
    EXPECT_EQ(NameIn(kept[0]), "0");
    // The events after the head must be an unbroken run up to the last one sent. With 800 sent and
    // 301 kept, the second is "500": 500 + 301 - 1 = 800.
    EXPECT_EQ(std::stoul(NameIn(kept[1])) + kept.size() - 1, sent);
    EXPECT_EQ(NameIn(kept.back()), std::to_string(sent - 1));
    // Accepting the head brings out the next event in memory, which must be the second in the
    // file.
    Answer(true);
    AwaitPost();
    EXPECT_EQ(NameOf(server.posted.back()), NameIn(kept[1]));
    return kept.size();
  }
};

// Past either bound, the events after the head (which is on its way) give way, oldest first.
TEST_F(BoundedBufferTest, PastItsBoundsTheOldestEventsGiveWayLoggedOnce) {
  // The second case relies on 800 events with 4000 characters each exceeding kMostBytes. If that
  // bound is raised beyond them, nothing is dropped and the count of messages fails.
  const struct {
    const char* bound;
    std::size_t payload;
    std::size_t events;
  } cases[] = {{"events", 0, EventQueue::kMostEvents + 1}, {"bytes", 4000, 800}};
  for (const auto& [bound, payload, events] : cases) {
    SCOPED_TRACE(bound);
    std::filesystem::remove(BufferFile());
    Open();
    for (std::size_t i = 0; i < events; ++i) {
      Event event = Named(std::to_string(i));
      event.d.Set("pad", std::string(payload, 'x'));
      buffer->Send(std::move(event));
    }
    EXPECT_EQ(harness.Log().Count("Dropped "), 1);
    harness.Log().Clear();
    const std::size_t kept = ExpectTheHeadAndTheNewestKept(events);
    Open();
    // The accepted head is gone and nothing else, so a file written within the bounds is not cut
    // again on loading.
    EXPECT_EQ(Lines().size(), kept - 1);
    EXPECT_FALSE(harness.Log().Contains("Dropped "));
  }
}

TEST_F(BoundedBufferTest, AFileOverTheBoundIsCutToItOnLoading) {
  const auto cipher = framework::DictionaryFile::MakeConverter();
  // Enough for two batches to give way, which are logged as one.
  const std::size_t events = EventQueue::kMostEvents * 6 / 5;
  std::string file;
  for (std::size_t i = 0; i < events; ++i)
    file += cipher.Encrypt(Named(std::to_string(i)).ToJson()) + "\n";
  // Written directly, because a buffer would keep the file within the bounds itself.
  ASSERT_FALSE(support::WriteFileAtomically(BufferFile(), file));
  Open();
  EXPECT_EQ(harness.Log().Count("Dropped "), 1);
  ExpectTheHeadAndTheNewestKept(events);
}

}  // namespace
}  // namespace duovex::analytics
