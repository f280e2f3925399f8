#include "platform/share/desktop_share_sheet.h"

#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/own_folder.h"
#include "platform/stand_in/toast.h"
#include "support/files.h"

namespace duovex::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kHeading[] = "Share sheet stand-in";

// "Image.png", then "Image-2.png" and so on.
fs::path UnusedPath(const fs::path& folder, const fs::path& name) {
  fs::path path = folder / name;
  struct stat status {};
  for (int n = 2; support::StatusOf(path, status); ++n) {
    path = folder / fmt::format("{}-{}{}", name.stem().string(), n, name.extension().string());
  }
  return path;
}

void ReportFailure(const fs::path& path, const std::string& reason) {
  engine::Console::LogError(fmt::format("[ShareSheet] {}: {}", path.string(), reason));
  ShowToast(kHeading, "The file could not be saved.");
}

}  // namespace

void DesktopShareSheet::ShareData(const std::string& text, const std::string& file_name,
                                  const std::string& bytes) {
  const fs::path folder = engine::Runtime::DataFolder() / "shared";
  const fs::path path = UnusedPath(folder, fs::path(file_name).filename());
  // A picture that could not be made comes empty, and an empty file would be no picture at all.
  if (bytes.empty()) return ReportFailure(path, "there is nothing to save");
  std::error_code error;
  support::MakeFolders(folder, error);
  // What stands in the folder's place says more than the failure to make it.
  if (const std::string fault = engine::FaultOfOwnFolder(folder); !fault.empty())
    return ReportFailure(path, folder.string() + ": " + fault);
  if (error) return ReportFailure(path, error.message());
  if ((error = support::WriteFileAtomically(path, bytes)))
    return ReportFailure(path, error.message());

  engine::Runtime::SetClipboard(text);
  engine::Console::Log("[ShareSheet] Saved " + path.string());
  ShowToast(kHeading, fmt::format("Saved shared/{} in the data folder and copied the text.",
                                  path.filename().string()));
}

void DesktopShareSheet::ShareFile(const std::string& text, const fs::path& file) {
  const auto bytes = support::ReadFile(file);
  if (!bytes) return ReportFailure(file, "cannot be read");
  ShareData(text, file.filename().string(), *bytes);
}

}  // namespace duovex::platform
