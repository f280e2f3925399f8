#include "ads/engine/content/custom_content_loader.h"

#include <optional>
#include <span>
#include <utility>

#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/bridge/weak_reference_map.h"
#include "ads/engine/content/custom_content.h"
#include "ads/engine/logger.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "framework/crypto/crypto_extensions.h"
#include "framework/errors/exceptions.h"
#include "support/text.h"
#include "support/unicode.h"

namespace duovex::ads::engine {
namespace {

WeakReferenceMap<CustomContentLoader>& ExistingLoaders() {
  return duovex::engine::Singleton<WeakReferenceMap<CustomContentLoader>>();
}

struct LineItem {
  std::string id;
  std::string slot_name;
  std::string payload;
};

// Each field is "id:slot:Base64 payload". Nothing when any of them is not.
std::optional<std::vector<LineItem>> ReadLineItems(std::span<const std::string> fields) {
  std::vector<LineItem> items;
  for (const std::string& field : fields) {
    const std::vector<std::string> parts = support::Split(field, ":");
    if (parts.size() < 3) return std::nullopt;
    try {
      std::string payload = support::ToValidUtf8(framework::DecodeBase64(parts[2]));
      items.push_back({parts[0], parts[1], std::move(payload)});
    } catch (const framework::FormatException&) {
      return std::nullopt;
    }
  }
  return items;
}

ClickEventArgs ReadClick(const std::vector<std::string>& fields, bool failed) {
  if (fields.size() != (failed ? 5 : 4)) return {};
  return {fields[1], fields[2], fields[3], failed ? fields[4] : Text()};
}

}  // namespace

std::shared_ptr<CustomContentLoader> CustomContentLoader::Create() {
  auto loader = std::make_shared<CustomContentLoader>(Key());
  ExistingLoaders().Add(loader->handle_, loader);
  return loader;
}

CustomContentLoader::CustomContentLoader(Key)
    : handle_(NativeInterface::CreateCustomContentLoader()) {}

void CustomContentLoader::LoadCustomContent(const std::string& ad_slot_name) {
  slot_name_ = ad_slot_name;
  NativeInterface::LoadCustomContent(handle_, ad_slot_name);
}

void CustomContentLoader::Dispose() {
  if (std::exchange(disposed_, true)) return;
  NativeInterface::DestroyCustomContentLoader(handle_);
  ExistingLoaders().Remove(handle_);
}

void CustomContentLoader::RaiseEventForNativeMessage(const std::string& message,
                                                     NativeMessageType type) {
  const std::vector<std::string> fields = support::Split(message, "|");
  const auto handle = NativeHandle::CreateWithNativeMessage(fields.front());
  if (!handle) return Logger::LogMalformedMessage("custom content");
  const auto loader = ExistingLoaders().Get(*handle);
  if (!loader) return;
  switch (type) {
    case NativeMessageType::ContentLoaded:
      return loader->RaiseLoaded(fields);
    case NativeMessageType::ContentFailedToLoad:
      return loader->RaiseFailedToLoad(fields);
    case NativeMessageType::HandledClick:
      return loader->events_.handled_click.emit(*loader, ReadClick(fields, false));
    case NativeMessageType::FailedHandleClick:
      return loader->events_.failed_handle_click.emit(*loader, ReadClick(fields, true));
  }
}

void CustomContentLoader::RaiseLoaded(const std::vector<std::string>& fields) {
  if (events_.content_loaded.empty()) return;
  const auto items = fields.size() < 2 ? std::nullopt : ReadLineItems(std::span(fields).subspan(2));
  if (!items) return Logger::LogMalformedMessage("custom content loaded");
  ContentLoadedEventArgs args{.ad_slot_name = fields[1]};
  for (const LineItem& item : *items) {
    duovex::engine::Console::Log(item.payload);
    args.custom_contents.push_back(
        std::make_shared<CustomContent>(item.id, item.slot_name, item.payload));
  }
  events_.content_loaded.emit(*this, args);
}

void CustomContentLoader::RaiseFailedToLoad(const std::vector<std::string>& fields) {
  if (fields.size() < 3) return Logger::LogMalformedMessage("custom content failed to load");
  events_.content_failed_to_load.emit(*this,
                                      {.error_message = fields[2], .ad_slot_name = fields[1]});
}

}  // namespace duovex::ads::engine
