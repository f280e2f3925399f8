#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/sdk/event.h"
#include "analytics/sdk/ka.h"
#include "analytics/sdk/kanalytics.h"
#include "framework/file/dictionary_file.h"
#include "framework/json/json.h"
#include "support/files.h"
#include "support/text.h"
#include "tests/support/service_fixture.h"

namespace duovex::analytics {

using Names = std::vector<std::string>;

// An event's name, or its kind's code when it has none.
inline std::string NameOf(const Event& event) {
  return event.e == "c" ? event.Detail("ev") : event.e;
}

inline Names NamesOf(const std::vector<Event>& events) {
  Names names;
  for (const Event& event : events) names.push_back(NameOf(event));
  return names;
}

// Lets a test look at the SDK's buffer file, which with no server holds every event.
class SdkFixture : public test::ServiceFixture {
 protected:
  // Waits until the buffer has written what it was given.
  virtual void Settle() const { KA::SaveNow(); }

  std::filesystem::path BufferFile() const {
    return harness.DataFolder() / KAnalytics::kBufferFilename;
  }

  std::vector<Event> Buffered() const {
    Settle();
    const auto cipher = framework::DictionaryFile::MakeConverter();
    std::vector<Event> events;
    for (const auto& line :
         support::SplitNonEmpty(support::ReadFile(BufferFile()).value_or(""), "\n")) {
      events.push_back(framework::Json::Deserialize<Event>(cipher.Decrypt(line)));
    }
    return events;
  }

  Names BufferedNames() const { return NamesOf(Buffered()); }
  contracts::EventData LastPayload() const { return Buffered().back().p.value(); }
};

}  // namespace duovex::analytics
