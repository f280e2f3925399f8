#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/engine/bridge/native_handle.h"
#include "ads/engine/utils.h"
#include "support/signal.h"

namespace duovex::ads::engine {

class CustomContent;
class CustomContentLoader;

struct ContentLoadedEventArgs {
  std::vector<std::shared_ptr<CustomContent>> custom_contents;
  Text error_message;
  Text ad_slot_name;
};

// All null when the message had the wrong number of fields, as it has when the URL holds a '|'.
struct ClickEventArgs {
  Text ad_slot_name;
  Text line_item_id;
  Text url_string;
  Text error_message;
};

struct CustomContentEvents {
  support::Signal<CustomContentLoader&, const ContentLoadedEventArgs&> content_loaded;
  support::Signal<CustomContentLoader&, const ContentLoadedEventArgs&> content_failed_to_load;
  support::Signal<CustomContentLoader&, const ClickEventArgs&> handled_click;
  support::Signal<CustomContentLoader&, const ClickEventArgs&> failed_handle_click;
};

// Asks the native SDK for a slot's line items. Its owner must Dispose it.
class CustomContentLoader {
  struct Key {};

 public:
  enum class NativeMessageType {
    ContentLoaded,
    ContentFailedToLoad,
    HandledClick,
    FailedHandleClick,
  };

  static std::shared_ptr<CustomContentLoader> Create();

  // A message is the loader's hash, the slot name and the rest, joined by an unescaped '|'.
  static void RaiseEventForNativeMessage(const std::string& message, NativeMessageType type);

  explicit CustomContentLoader(Key);
  CustomContentLoader(const CustomContentLoader&) = delete;
  CustomContentLoader& operator=(const CustomContentLoader&) = delete;

  const NativeHandle& Handle() const { return handle_; }
  // The slot of the last request.
  const std::string& SlotName() const { return slot_name_; }
  CustomContentEvents& Events() { return events_; }

  void LoadCustomContent(const std::string& ad_slot_name);
  void Dispose();

 private:
  void RaiseLoaded(const std::vector<std::string>& fields);
  void RaiseFailedToLoad(const std::vector<std::string>& fields);

  NativeHandle handle_;
  std::string slot_name_;
  CustomContentEvents events_;
  bool disposed_ = false;
};

}  // namespace duovex::ads::engine
