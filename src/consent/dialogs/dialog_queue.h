#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "consent/dialogs/dialog_options.h"
#include "consent/dialogs/dialog_type.h"

namespace duovex::consent {

class ComplianceDialogController;

// A dialog with everything it is to be shown with.
struct DialogRequest {
  DialogType type = DialogType::None;
  DialogOptions options{};
  std::function<void()> on_load{};
  // Despite its name this runs right after the dialog has appeared, and never when it is hidden.
  // So a dialog that it puts at the front of the queue is the one that follows.
  std::function<void()> on_dismiss{};
  // The dialog that led to this one, to which the player returns on backing out.
  std::optional<DialogType> owner{};
  // In the queue: runs when the entry's turn comes, in place of showing anything.
  std::function<void(ComplianceDialogController&)> callback{};
};

// The dialogs still to be shown.
class DialogQueue {
 public:
  DialogQueue& Add(DialogRequest request) {
    entries_.push_back(std::move(request));
    return *this;
  }
  DialogQueue& Promote(DialogRequest request) {
    entries_.push_front(std::move(request));
    return *this;
  }
  DialogQueue& Clear() {
    entries_.clear();
    return *this;
  }

  std::optional<DialogRequest> TakeFirst() {
    if (entries_.empty()) return std::nullopt;
    DialogRequest first = std::move(entries_.front());
    entries_.pop_front();
    return first;
  }

 private:
  std::deque<DialogRequest> entries_;
};

}  // namespace duovex::consent
