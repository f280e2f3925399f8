/*
 * Declares the store-backed trash for pieces. Only the used count is held and the free count is
 * derived from it. Once Start has loaded it, both ways of changing it, filling and emptying, go
 * through SetUsedSpace.
 */
#pragma once

#include <functional>

#include "contracts/services/ipiece_trash.h"
#include "framework/services/abstract_service.h"

namespace duovex::services {

// Keeps the trash's used slots and its video offer in the store, so a resumed game keeps both.
class PieceTrashProvider : public framework::AbstractService, public contracts::IPieceTrash {
 public:
  static constexpr int kMaxSpace = 3;

  PieceTrashProvider();

  void Start() override;

  support::ScopedConnection AddListener(std::function<void(int max, int used)> listener,
                                        contracts::ListenerKey key = nullptr) override;
  void RemoveListener(contracts::ListenerKey key) override { listeners_.Remove(key); }

  bool IsVideoAvailable() const override;
  void SetVideoAvailable() override;
  void UseVideo() override;

  bool HasFreeSpace() const override { return GetFreeSpace() > 0; }
  int GetFreeSpace() const override { return kMaxSpace - used_space_; }
  int GetMaxSpace() const override { return kMaxSpace; }
  int GetUsedSpace() const override { return used_space_; }

  void GiveFullSpace() override { SetUsedSpace(0); }
  void UseSpace(int count) override;

 private:
  // Takes the new total, not a difference, and stores it unchecked, so the caller has to keep it
  // within 0 to kMaxSpace.
  void SetUsedSpace(int used);

  contracts::ListenerList<int, int> listeners_{contracts::Duplicates::CalledEachTime};
  // Zero until Start has read the store, so the trash looks empty before that.
  int used_space_ = 0;
};

}  // namespace duovex::services
