#include "engine/io/data_file.h"

#include "engine/core/console.h"

namespace duovex::engine {

DataFile ReadDataFile(const std::filesystem::path& path, std::uintmax_t limit) {
  support::ReadFailure failure{};
  DataFile file{support::ReadFile(path, limit, &failure)};
  if (file.text || failure == support::ReadFailure::Missing) return file;
  if (failure == support::ReadFailure::Refused) {
    file.kept_as = SetAsideDamaged(path);
    file.writable = file.kept_as.has_value();
  } else {
    file.writable = false;
    Console::LogError(path.string() + " cannot be read; it is left as it is and not written.");
  }
  return file;
}

std::optional<std::filesystem::path> SetAsideDamaged(const std::filesystem::path& path) {
  auto spare = support::SetAside(path);
  if (spare)
    Console::LogError(path.string() + " is unreadable; it is kept as " + spare->string() + ".");
  else
    Console::LogError(path.string() + " is unreadable and cannot be moved; it is not written.");
  return spare;
}

void SetAsideDamaged(const std::filesystem::path& path, DataFile& file) {
  file.text.reset();
  file.kept_as = SetAsideDamaged(path);
  file.writable = file.kept_as.has_value();
}

void KeepDamagedCopy(const std::filesystem::path& path, std::string_view text) {
  const auto spare = support::FreeDamagedName(path);
  const std::error_code error =
      spare ? support::WriteFileAtomically(*spare, text, support::Durability::Cached)
            : std::make_error_code(std::errc::value_too_large);
  if (!error) support::RemoveOldDamagedCopies(path);
  Console::LogError(path.string() + " is partly unreadable; " +
                    (error ? "no copy of it could be kept: " + error.message()
                           : "it is kept as " + spare->string()) +
                    ".");
}

}  // namespace duovex::engine
