#include "platform/share/desktop_share_sheet.h"

#include <chrono>
#include <future>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/io/own_folder.h"
#include "engine/motion/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/stand_in/toast.h"
#include "support/background_file_writer.h"
#include "support/files.h"

namespace duovex::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kHeading[] = "Share sheet stand-in";
// What waits for the files being written.
constexpr char kWaiterName[] = "ShareSheetStandIn";

// "Image.png", then "Image-2.png" and so on.
fs::path UnusedPath(const fs::path& folder, const fs::path& name, const std::set<fs::path>& taken) {
  fs::path path = folder / name;
  struct stat status {};
  for (int n = 2; support::StatusOf(path, status) || taken.contains(path); ++n) {
    path = folder / fmt::format("{}-{}{}", name.stem().string(), n, name.extension().string());
  }
  return path;
}

void ReportFailure(const fs::path& path, const std::string& reason) {
  engine::Console::LogError(fmt::format("[ShareSheet] {}: {}", path.string(), reason));
  ShowToast(kHeading, "The file could not be saved.");
}

struct Saving {
  Saving(fs::path where, std::string what)
      : path(where),
        text(std::move(what)),
        writer(where, {}, support::BackgroundFileWriter::Outcomes::CallersOwn) {}

  fs::path path;
  std::string text;
  support::BackgroundFileWriter writer;
};

// Tells the player once the file is on the disk. A waiter destroyed meanwhile, as at the quit,
// leaves the writer to finish the file alone.
engine::Routine ReportWhenSaved(std::shared_ptr<Saving> saving,
                                std::shared_ptr<std::set<fs::path>> in_progress) {
  const std::shared_future<std::error_code> written = saving->writer.Written();
  const auto done = [written] {
    return written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  co_await engine::Until(done);
  in_progress->erase(saving->path);
  if (const std::error_code error = written.get()) {
    ReportFailure(saving->path, error.message());
    co_return;
  }
  engine::Runtime::SetClipboard(saving->text);
  engine::Console::Log("[ShareSheet] Saved " + saving->path.string());
  ShowToast(kHeading, fmt::format("Saved shared/{} in the data folder and copied the text.",
                                  saving->path.filename().string()));
}

engine::Object& Waiter() {
  if (engine::Object* waiter = engine::Scene::Find(kWaiterName)) return *waiter;
  return engine::Object::Create(kWaiterName);
}

}  // namespace

void DesktopShareSheet::ShareData(const std::string& text, const std::string& file_name,
                                  const std::string& bytes) {
  const fs::path folder = engine::Runtime::DataFolder() / "shared";
  const fs::path path = UnusedPath(folder, fs::path(file_name).filename(), *saving_);
  // A picture that could not be made comes empty, and an empty file would be no picture at all.
  if (bytes.empty()) return ReportFailure(path, "there is nothing to save");
  std::error_code error;
  support::MakeFolders(folder, error);
  // What stands in the folder's place says more than the failure to make it.
  if (const std::string fault = engine::FaultOfOwnFolder(folder); !fault.empty())
    return ReportFailure(path, folder.string() + ": " + fault);
  if (error) return ReportFailure(path, error.message());

  auto saving = std::make_shared<Saving>(path, text);
  saving->writer.Write([bytes] { return bytes; });
  saving_->insert(path);
  engine::StartRoutine(Waiter(), ReportWhenSaved(std::move(saving), saving_));
}

void DesktopShareSheet::ShareFile(const std::string& text, const fs::path& file) {
  const auto bytes = support::ReadFile(file);
  if (!bytes) return ReportFailure(file, "cannot be read");
  ShareData(text, file.filename().string(), *bytes);
}

}  // namespace duovex::platform
