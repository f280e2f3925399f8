/*
 * Makes each id when it is first asked for and keeps them all in one JSON object. Id reads the
 * file once, then answers from memory, and a new id sends the whole object to the background
 * writer. Write failures surface later, at the next save or in the destructor.
 */
#include "platform/device_ids/desktop_device_ids.h"

#include <random>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/io/data_file.h"
#include "support/text.h"

namespace duovex::platform {
namespace {

// Not from the engine's generator, which deals the pieces and may be seeded.
std::string NewUuid() {
  // The fixed 4 marks a random UUID (version 4), and the mask with 0x8000 keeps the fourth group
  // within 8000 to bfff, as the variant requires.
  std::random_device random;
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xFFFF,
                     random() & 0xFFF, (random() & 0x3FFF) | 0x8000, random() & 0xFFFF, random());
}

}  // namespace

DesktopDeviceIds::DesktopDeviceIds(const std::filesystem::path& data_folder)
    : file_(data_folder / kFileName) {}

std::optional<std::string> DesktopDeviceIds::GetSecureAndroidId() {
  // Of "12345678-9abc-4def-8123-456789abcdef", "123456789abc4def" is left; the file keeps the full
  // UUID.
  return support::ReplaceAll(Id("androidId"), "-", "").substr(0, 16);
}

std::optional<std::string> DesktopDeviceIds::GetId() {
  return loaded_ ? std::optional(Id("appSetId")) : std::nullopt;
}

std::string DesktopDeviceIds::Id(const std::string& name) {
  if (!ids_) {
    engine::DataFile file = engine::ReadDataFile(file_, kLargestFile);
    ids_ = support::ParseJson(file.text.value_or(""));
    // Only text that was read but is no object counts as damaged. This must run before the text is
    // moved out of file below.
    if (file.text && !(ids_ && ids_->is_object())) engine::SetAsideDamaged(file_, file);
    on_disk_ = std::move(file.text);
    left_alone_ = !file.writable;
  }
  if (!ids_ || !ids_->is_object()) ids_ = support::JsonValue::object();

  // Indexing adds a null for an unknown name, so a missing id and one of the wrong type are both
  // replaced here, and the other entries stay.
  if (!(*ids_)[name].is_string()) {
    (*ids_)[name] = NewUuid();
    if (!left_alone_) Save();
  }
  return (*ids_)[name].get<std::string>();
}

DesktopDeviceIds::~DesktopDeviceIds() {
  if (!writer_) return;
  writer_->Wait();
  LogFailures();
}

void DesktopDeviceIds::Save() {
  // The writer is made once, so what was on disk is handed over only with the first save.
  if (!writer_) writer_.emplace(file_, std::move(on_disk_));
  LogFailures();
  // The text is made here, on the calling thread, so the writer's thread does not touch ids_.
  writer_->Write([text = support::DumpJson(*ids_, 2)] { return text; });
}

// Ids that were not written last this session.
void DesktopDeviceIds::LogFailures() {
  for (const std::error_code& error : writer_->TakeResults()) {
    if (error) {
      engine::Console::LogError(
          fmt::format("Cannot write {}: {}", file_.string(), error.message()));
    }
  }
}

}  // namespace duovex::platform
