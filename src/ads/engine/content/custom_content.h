#pragma once

#include <string>
#include <utility>

#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/logger.h"

namespace duovex::ads::engine {

// One delivered line item, whose JSON payload the app draws itself. Whoever receives it must
// Dispose it.
class CustomContent {
 public:
  CustomContent(std::string line_item_id, std::string slot_name, std::string json_payload)
      : line_item_id_(std::move(line_item_id)),
        slot_name_(std::move(slot_name)),
        json_payload_(std::move(json_payload)) {}
  CustomContent(const CustomContent&) = delete;
  CustomContent& operator=(const CustomContent&) = delete;
  ~CustomContent() {
    if (disposed_) return;
    Logger::LogWarning("Dispose() has not been called. The Custom Content object is leaking.");
  }

  const std::string& LineItemId() const { return line_item_id_; }
  const std::string& SlotName() const { return slot_name_; }
  const std::string& JSONPayloadString() const { return json_payload_; }

  void TrackDisplayed() { NativeInterface::TrackDisplayedCustomContent(line_item_id_); }
  void TrackFailedToDisplay(const std::string& message) {
    NativeInterface::TrackFailedToDisplayCustomContent(line_item_id_, message);
  }
  void TrackClicked(const std::string& url) {
    NativeInterface::TrackClickedCustomContent(line_item_id_, url);
  }
  // The SDK opens the address, and tells the loader how that went.
  void TrackAndHandleClicked(const std::string& url) {
    NativeInterface::HandleAndTrackClickedCustomContent(line_item_id_, url);
  }

  void Dispose() {
    if (!std::exchange(disposed_, true)) NativeInterface::DestroyCustomContent(line_item_id_);
  }

 private:
  std::string line_item_id_;
  std::string slot_name_;
  std::string json_payload_;
  bool disposed_ = false;
};

}  // namespace duovex::ads::engine
