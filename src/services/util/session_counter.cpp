/*
 * Works out the session number on construction from a stored number and the time the last session
 * ended. The public constructors differ only in where the number comes from, and EndSession writes
 * the time that the next start is compared with.
 */
#include "services/util/session_counter.h"

#include <limits>
#include <string_view>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"
#include "framework/file/dictionary_file.h"
#include "framework/util/util.h"

namespace duovex::services {
namespace {

using contracts::GameServices;
using framework::Util;

constexpr std::string_view kSessionNumberKey = "_sessionNumber";
constexpr std::string_view kLastSessionEndtime = "_lastSessionEndtime";

}  // namespace

SessionCounter::SessionCounter()
    : SessionCounter(GameServices::GetDB().GetLong(kSessionNumberKey)) {}

SessionCounter::SessionCounter(const framework::DictionaryFile& persist)
    : SessionCounter(persist.GetLong(kSessionNumberKey)) {}

SessionCounter::SessionCounter(std::int64_t stored_number) : session_number_(stored_number) {
  // At the largest 64-bit value the number stays put, as adding one would overflow.
  if (!IsAdjacentSession() && session_number_ < std::numeric_limits<std::int64_t>::max()) {
    ++session_number_;
  }
}

bool SessionCounter::IsAdjacentSession() const {
  // The comparison is strict: after an end at 10000, a start at 11799 is adjacent (10000 > 9999),
  // and one at 11800 is not.
  return GameServices::GetDB().GetLong(kLastSessionEndtime) >
         Util::GetTime() - kIsNewSessionAfterXSecs;
}

void SessionCounter::EndSession() {
  GameServices::GetDB().SetLong(kLastSessionEndtime, Util::GetTime(), true);
}

}  // namespace duovex::services
