/*
 * Keeps the record of an owed deletion as one small JSON file in a folder the caller names. A read
 * goes from ReadDeletionMark through Examine, which loads the file under a size limit, to Parse,
 * which accepts only a complete and consistent record. A file that fails these checks is set
 * aside, while one that could not be read is left where it is. Writing and removing report through
 * an error code that is empty on success.
 */
#include "app/deletion_mark.h"

#include <unistd.h>

#include <cerrno>
#include <exception>

#include "consent/rest/requests.h"
#include "framework/json/json_fields.h"
#include "support/files.h"

namespace duovex::app {
namespace {

namespace fs = std::filesystem;

// A mark holds one request of a few hundred bytes.
constexpr std::uintmax_t kLargestMark = 16 << 10;

fs::path MarkPath(const fs::path& folder) { return folder / DeletionMark::kFileName; }

std::optional<DeletionMark> Parse(const std::string& text) {
  const auto json = support::ParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  const auto user = json->find("userId");
  const auto confirmed = json->find("confirmed");
  const auto request = json->find("request");
  // The order within each pair matters: an iterator is compared with end() before it is
  // dereferenced, and || stops at the first test that holds.
  if (user == json->end() || !user->is_string() || user->get<std::string>().empty() ||
      confirmed == json->end() || !confirmed->is_boolean() || request == json->end() ||
      !request->is_object()) {
    return std::nullopt;
  }
  // Only a request that can be sent again, for the same player, makes a mark.
  consent::DeletePersonalDataRequestRequest sent;
  try {
    // A request that does not convert makes the file "not a mark" instead of throwing out of
    // ReadDeletionMark at start-up.
    framework::FromJsonValue(*request, sent);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // A mark with userId "a" around a request for "b" is turned down, so no other player's data is
  // asked to be deleted.
  if (sent.user_id != user->get<std::string>()) return std::nullopt;
  return DeletionMark{user->get<std::string>(), confirmed->get<bool>(), *request};
}

// Why the file is no mark of ours; empty when it reads as one.
std::string Examine(const fs::path& path, std::optional<DeletionMark>& mark,
                    support::ReadFailure& failure) {
  support::ReadableFile file(path, kLargestMark);
  failure = file.Failure();
  // Only a refused file counts as damage here. A missing or failed one gives an empty reason and
  // no mark, and the caller tells them apart by the failure.
  if (!file) {
    return failure == support::ReadFailure::Refused
               ? "not a plain file of the player's within 16 KiB"
               : "";
  }
  const auto text = file.ReadRest();
  // Asked again, because the file can change between the opening and the end of the read.
  failure = file.Failure();
  if (!text) return failure == support::ReadFailure::Refused ? "grew past 16 KiB" : "";
  mark = Parse(*text);
  return mark ? "" : "not a mark";
}

}  // namespace

MarkRead ReadDeletionMark(const fs::path& folder) {
  const fs::path path = MarkPath(folder);
  MarkRead read;
  auto failure = support::ReadFailure::Missing;
  read.damage = Examine(path, read.mark, failure);
  if (!read.damage.empty()) {
    read.mark.reset();
    const auto spare = support::SetAside(path);
    read.damage += spare ? ", set aside as " + spare->filename().string() : ", and stays";
  } else if (!read.mark && failure == support::ReadFailure::Failed) {
    // A missing file leaves both fields empty, which means that nothing is owed. A failed read is
    // reported but the file is not moved, as it may still hold a good mark.
    read.damage = "cannot be read, and stays";
  }
  return read;
}

std::error_code WriteDeletionMark(const fs::path& folder, const DeletionMark& mark) {
  // Parse looks for these same three names, so changing one makes marks already on disk
  // unreadable.
  const support::JsonValue json = {
      {"userId", mark.user_id}, {"confirmed", mark.confirmed}, {"request", mark.request}};
  return support::WriteFileAtomically(MarkPath(folder), support::DumpJson(json));
}

std::error_code RemoveDeletionMark(const fs::path& folder) {
  const fs::path path = MarkPath(folder);
  // A mark that is already gone counts as removed. The folder is synced even then, as an earlier
  // removal may not have reached the disk.
  if (unlink(path.c_str()) != 0 && errno != ENOENT) return {errno, std::generic_category()};
  return support::SyncFolderOf(path);
}

}  // namespace duovex::app
