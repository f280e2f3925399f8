#include "consent/player_deletion.h"

#include <exception>
#include <utility>
#include <vector>

#include "consent/consent_state.h"
#include "consent/consent_store.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/http.h"
#include "framework/json/json_fields.h"
#include "support/held_folders.h"

namespace duovex::consent {
namespace {

using contracts::WipeMoment;
using Problems = std::vector<std::string>;

std::filesystem::path Folder() { return engine::Runtime::DataFolder(); }

void Log(const Problems& problems) {
  for (const std::string& problem : problems) engine::Console::LogError(problem);
}

// The request that the mark kept.
DeletePersonalDataRequestRequest Marked(const support::JsonValue& marked) {
  DeletePersonalDataRequestRequest request;
  try {
    framework::FromJsonValue(marked, request);
  } catch (const std::exception&) {
    // The mark's read lets through only requests that can be sent again.
  }
  return request;
}

// Off the main thread but at the quit: waits for what forgetting wrote, and empties the folder.
// The mark goes only when everything else held.
Problems ClearAndUnmark(const std::function<Problems()>& clear,
                        const std::function<bool()>& written) {
  const bool forgotten = !written || written();
  Problems problems = clear ? clear() : Problems{};
  if (!forgotten && problems.empty())
    problems.push_back("The player's data is not all forgotten yet.");
  if (!problems.empty()) return problems;
  if (const auto error = RemoveDeletionMark(Folder()))
    problems.push_back("Cannot remove the deletion mark: " + error.message());
  return problems;
}

}  // namespace

PlayerDeletion::PlayerDeletion(std::string host, std::optional<std::string> secret,
                               contracts::DeviceWipe device)
    : host_(std::move(host)), secret_(std::move(secret)), device_(std::move(device)) {}

PlayerDeletion::~PlayerDeletion() { lifetime_.End(); }

KelvraGamesComplianceRestAdapter& PlayerDeletion::Server() {
  if (!server_) secret_ ? server_.emplace(host_, *secret_) : server_.emplace(host_);
  return *server_;
}

// Whatever went out after the deletion would bring the player back to the server, so nothing else
// does until it has answered; what is already on its way is stopped.
void PlayerDeletion::Hold() {
  held_ = true;
  engine::Http::HoldAllBut(Server().DeletionUrl());
}

void PlayerDeletion::EndHold() {
  if (std::exchange(held_, false)) engine::Http::EndHold();
}

void PlayerDeletion::Begin(DeletePersonalDataRequestRequest request,
                           std::function<void()> on_deleted, Done done) {
  Hold();
  const auto fields = support::ParseJson(request.ToJson());
  mark_ = DeletionMark{request.user_id.value_or(""), false,
                       fields.value_or(support::JsonValue::object())};
  // Once the request is out, only its answer or the wipe that it owes can end the session.
  Mark(lifetime_.Guard([this, request, on_deleted, done](bool noted) {
    if (!noted) {
      engine::Console::LogError(
          "The deletion could not be noted on the device, so it was not sent.");
      Unmark();
      EndHold();
      return done(Outcome::NotNoted);
    }
    Send(request, [this, on_deleted, done](DeletionAnswer answer) {
      if (answer == DeletionAnswer::Deleted) {
        if (on_deleted) engine::RunGuarded(on_deleted);
        return Wipe(WipeMoment::InSession,
                    [done](bool held) { done(held ? Outcome::Wiped : Outcome::NotWiped); });
      }
      if (answer == DeletionAnswer::Refused) {
        Unmark();
        EndHold();
        return done(Outcome::Refused);
      }
      engine::Console::LogError("The server did not answer the deletion; it stays owed.");
      done(Outcome::Unanswered);
    });
  }));
}

// Stamped and signed afresh, as the server turns down a request it has seen.
void PlayerDeletion::Send(DeletePersonalDataRequestRequest request, Answer answer) {
  request.request_timestamp = DeletePersonalDataRequestRequest().request_timestamp;
  Server().PostDeletion(std::move(request), lifetime_.Guard(std::move(answer)));
}

void PlayerDeletion::Mark(std::function<void(bool held)> then) {
  worker_.Run<std::error_code>(
      [mark = *mark_, folder = Folder()] { return WriteDeletionMark(folder, mark); },
      lifetime_.Guard([then = std::move(then)](std::error_code error) {
        if (error) engine::Console::LogError("Cannot note the deletion: " + error.message());
        then(!error);
      }));
}

void PlayerDeletion::Unmark() {
  mark_.reset();
  worker_.Run<std::error_code>(
      [folder = Folder()] { return RemoveDeletionMark(folder); },
      [](std::error_code error) {
        if (error) engine::Console::LogError("Cannot remove the deletion mark: " + error.message());
      });
}

// The mark notes the server's confirmation first, so that a wipe cut short is finished later. The
// folder stops taking writes before the services forget, so that what their writers still hold
// drops at once.
void PlayerDeletion::Wipe(WipeMoment moment, std::function<void(bool held)> done) {
  const auto forget = [this, moment, done] {
    worker_.Run<bool>(
        [stop_writes = device_.stop_writes] {
          if (stop_writes) stop_writes();
          return true;
        },
        lifetime_.Guard([this, moment, done](bool) { ClearFiles(Forget(moment), done); }));
  };
  if (!mark_ || mark_->confirmed) return forget();
  mark_->confirmed = true;
  Mark(lifetime_.Guard([forget](bool noted) {
    // The server forgets the player either way, and says so when asked.
    if (!noted)
      engine::Console::LogError("The deletion's mark does not say that it was confirmed.");
    forget();
  }));
}

// A step that throws half-way counts as one that did not hold.
std::function<bool()> PlayerDeletion::Forget(WipeMoment moment) {
  if (!device_.forget) return nullptr;
  std::function<bool()> written;
  if (!engine::RunGuarded([&] { written = device_.forget(moment); })) return [] { return false; };
  return written;
}

void PlayerDeletion::ClearFiles(std::function<bool()> written, std::function<void(bool)> done) {
  worker_.Run<Problems>([clear = device_.clear,
                         written = std::move(written)] { return ClearAndUnmark(clear, written); },
                        lifetime_.Guard([this, done = std::move(done)](const Problems& problems) {
                          Log(problems);
                          if (problems.empty()) mark_.reset();
                          done(problems.empty());
                        }));
}

void PlayerDeletion::Settle(std::function<void()> then) {
  if (std::exchange(settled_, true)) return then();
  // A run begins with the folder writable, whatever an earlier one in this process stopped.
  support::ResumeWrites();
  MarkRead read = ReadDeletionMark(Folder());
  if (!read.damage.empty())
    engine::Console::LogError(std::string("The deletion mark is ") + read.damage + ".");
  if (read.unreadable) {
    // It may stand for a player whom the server has deleted already; the next start reads it again.
    Hold();
    return then();
  }
  mark_ = Adopt(std::move(read));
  if (!mark_) return then();
  if (mark_->confirmed) return WipeAtStart(std::move(then));
  Hold();
  asking_ = true;
  Send(Marked(mark_->request), [this, then](DeletionAnswer answer) {
    asking_ = false;
    OnAnswerAtStart(answer, then);
  });
}

// The start's wipe, which the new install's files follow.
void PlayerDeletion::WipeAtStart(std::function<void()> then) {
  engine::Console::Log("Finishing the deletion of the player's data.");
  Wipe(WipeMoment::AtStart, [this, then = std::move(then)](bool) {
    EndHold();
    support::ResumeWrites();
    then();
  });
}

std::optional<DeletionMark> PlayerDeletion::Adopt(MarkRead read) {
  const std::string stored = device_.stored_player ? device_.stored_player() : "";
  if (read.without_request && stored.empty()) {
    // No player is left to delete.
    Unmark();
    return std::nullopt;
  }
  if (read.without_request) {
    engine::Console::Log("The previous version's deletion mark is a deletion owed for the player.");
    read.mark = DeletionMark{
        stored, false,
        device_.stored_request ? device_.stored_request() : support::JsonValue::object()};
    read.mark->request["userId"] = stored;
  }
  if (read.mark && IsStale(*read.mark)) {
    engine::Console::Log("An old deletion mark, whose wipe held, is removed.");
    Unmark();
    return std::nullopt;
  }
  return read.mark;
}

void PlayerDeletion::OnAnswerAtStart(DeletionAnswer answer, std::function<void()> then) {
  if (answer == DeletionAnswer::Deleted) return WipeAtStart(std::move(then));
  if (answer == DeletionAnswer::Refused) {
    engine::Console::Log("The server turned the deletion down; the player stays.");
    Unmark();
    EndHold();
    refused_at_start_ = true;
  } else {
    engine::Console::LogError(
        "The server did not answer the deletion; nothing goes out meanwhile.");
  }
  then();
}

bool PlayerDeletion::IsStale(const DeletionMark& mark) const {
  const std::string stored = device_.stored_player ? device_.stored_player() : "";
  return !stored.empty() && stored != mark.user_id;
}

void PlayerDeletion::FinishAtQuit() {
  worker_.Drain();
  if (!mark_) mark_ = ReadDeletionMark(Folder()).mark;
  if (!mark_ || !mark_->confirmed || IsStale(*mark_)) return;
  engine::Console::Log("Finishing the deletion of the player's data.");
  if (device_.stop_writes) device_.stop_writes();
  Log(ClearAndUnmark(device_.clear, Forget(WipeMoment::AtQuit)));
}

DeletePersonalDataRequestRequest StoredDeletionRequest(contracts::IRDataStore& store,
                                                       std::string user_id, std::string app_id) {
  DeletePersonalDataRequestRequest request;
  FillCommonFields(request, std::move(user_id), std::move(app_id));
  request.locale = store.GetNullableString(key::kLastLocale.name);
  request.tos_status = store.GetBool(key::kTermsStatus.name);
  request.nxid = store.GetNullableString(key::kNxid.name);
  using contracts::ConsentStatus;
  if (const int gdpr = store.GetInt(key::kGdprStatus.name);
      gdpr != static_cast<int>(ConsentStatus::NoResponse)) {
    request.gdpr_status = gdpr == static_cast<int>(ConsentStatus::Accept);
  }
  return request;
}

}  // namespace duovex::consent
