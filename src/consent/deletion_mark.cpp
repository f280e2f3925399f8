/*
 * Reads, writes and removes the deletion mark, a JSON file at a fixed name in the given folder. A
 * read yields a valid mark, an empty file that stands for a deletion without its request, damage
 * that is set aside, or a file that the system fails to read and that stays. A missing file gives
 * an untouched MarkRead. Writing applies the same size bound as reading.
 */
#include "consent/deletion_mark.h"

#include <exception>

#include "consent/rest/requests.h"
#include "framework/json/json_fields.h"
#include "support/files.h"

namespace duovex::consent {
namespace {

namespace fs = std::filesystem;

// A mark holds one request, whose fields come from the preferences, so it is bounded as they are.
constexpr std::uintmax_t kLargestMark = support::kLargestReadFile;

fs::path MarkPath(const fs::path& folder) { return folder / DeletionMark::kFileName; }

std::optional<DeletionMark> Parse(const std::string& text) {
  const auto json = support::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  const auto user = json->find("userId");
  const auto confirmed = json->find("confirmed");
  const auto request = json->find("request");
  // The order matters: a missing field is ruled out before its iterator is dereferenced, and a
  // wrong type before the value is read.
  if (user == json->end() || !user->is_string() || user->get<std::string>().empty() ||
      confirmed == json->end() || !confirmed->is_boolean() || request == json->end() ||
      !request->is_object()) {
    return std::nullopt;
  }
  // Only a request that can be sent again, for the same player, makes a mark.
  DeletePersonalDataRequestRequest sent;
  // The conversion serves as a test, and the mark keeps the raw JSON. An exception means that the
  // text is no mark; it does not stop the read.
  try {
    framework::FromJsonValue(*request, sent);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // A mark for player 7 whose request names player 8 is rejected, so sending it again cannot ask
  // for the wrong player's deletion.
  if (sent.user_id != user->get<std::string>()) return std::nullopt;
  return DeletionMark{user->get<std::string>(), confirmed->get<bool>(), *request};
}

// Why the file is no mark of ours; empty when it reads as one.
std::string Examine(const fs::path& path, MarkRead& read, support::ReadFailure& failure) {
  support::ReadableFile file(path, kLargestMark);
  // Passed out because an empty result is ambiguous: it also covers a missing file and a failed
  // read, which ReadDeletionMark tells apart by this value.
  failure = file.Failure();
  if (!file) {
    return failure == support::ReadFailure::Refused
               ? "not a plain file of the player's within the bound"
               : "";
  }
  const auto text = file.ReadRest();
  // Asked again, as reading can fail after a good opening, for instance when the file has grown
  // meanwhile.
  failure = file.Failure();
  if (!text) return failure == support::ReadFailure::Refused ? "grew past the bound" : "";
  read.without_request = text->empty();
  if (read.without_request) return "";
  read.mark = Parse(*text);
  return read.mark ? "" : "not a mark";
}

}  // namespace

MarkRead ReadDeletionMark(const fs::path& folder) {
  const fs::path path = MarkPath(folder);
  MarkRead read;
  auto failure = support::ReadFailure::Missing;
  read.damage = Examine(path, read, failure);
  if (!read.damage.empty()) {
    read.mark.reset();
    const auto spare = support::SetAside(path);
    read.damage += spare ? ", set aside as " + spare->filename().string() : ", and stays";
  } else if (!read.mark && failure == support::ReadFailure::Failed) {
    // A missing file does not get here. The damage text is filled in this case too, so it does not
    // by itself mean that the file was set aside.
    read.unreadable = true;
    read.damage = "cannot be read, and stays";
  }
  return read;
}

std::error_code WriteDeletionMark(const fs::path& folder, const DeletionMark& mark) {
  const support::JsonValue json = {
      {"userId", mark.user_id}, {"confirmed", mark.confirmed}, {"request", mark.request}};
  const std::string text = support::DumpJson(json);
  // A text of exactly the bound still passes. A larger one is refused before the disk is touched,
  // so an earlier mark stays as it was.
  if (text.size() > kLargestMark) return std::make_error_code(std::errc::file_too_large);
  return support::WriteFileAtomically(MarkPath(folder), text);
}

std::error_code RemoveDeletionMark(const fs::path& folder) {
  const fs::path path = MarkPath(folder);
  if (const std::error_code error = support::RemoveFile(path)) return error;
  // Until the folder is synced, a power loss could bring the file back, and the deletion would
  // look owed again.
  return support::SyncFolderOf(path);
}

}  // namespace duovex::consent
