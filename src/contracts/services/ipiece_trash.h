#pragma once

#include <functional>
#include <string_view>

#include "contracts/services/listener_list.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The trash for unwanted pieces: a few discards, and one refill for a video in each game.
class IPieceTrash : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "IPieceTrash";

  // Called after every use and every refill.
  [[nodiscard]] virtual support::ScopedConnection AddListener(
      std::function<void(int max, int used)> listener, ListenerKey key = nullptr) = 0;
  virtual void RemoveListener(ListenerKey key) = 0;

  virtual bool IsVideoAvailable() const = 0;
  virtual void SetVideoAvailable() = 0;
  virtual void UseVideo() = 0;

  virtual bool HasFreeSpace() const = 0;
  virtual int GetFreeSpace() const = 0;
  virtual int GetMaxSpace() const = 0;
  virtual int GetUsedSpace() const = 0;

  virtual void GiveFullSpace() = 0;
  virtual void UseSpace(int count) = 0;
};

}  // namespace duovex::contracts
