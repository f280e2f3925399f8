/*
 * Serves the trash's slot count and video flag from the key-value store. Start loads the used
 * count once; after that, memory answers the reads while SetUsedSpace keeps memory, store and
 * listeners in step. The video flag has no copy in memory and is read from the store on each
 * query.
 */
#include "services/progress/piece_trash_provider.h"

#include <algorithm>
#include <utility>

#include "contracts/persistence/ipersistency_service.h"
#include "contracts/services/game_services.h"

namespace duovex::services {
namespace {

using contracts::GameServices;

constexpr char kUsedSpaceKey[] = "PieceTrashUsedSpace";
constexpr char kVideoWatchedKey[] = "PieceTrashVideoWatched";

}  // namespace

PieceTrashProvider::PieceTrashProvider()
    : AbstractService("KelvraGames.Framework.Services.PieceTrashService.PieceTrashProvider") {}

void PieceTrashProvider::Start() {
  // Clamping keeps a stored count outside 0 to kMaxSpace from making the free space negative or
  // larger than the trash: a stored 5 loads as 3.
  used_space_ = std::clamp(GameServices::GetDB().GetInt(kUsedSpaceKey), 0, kMaxSpace);
}

support::ScopedConnection PieceTrashProvider::AddListener(std::function<void(int, int)> listener,
                                                          contracts::ListenerKey key) {
  return listeners_.Add(std::move(listener), key);
}

bool PieceTrashProvider::IsVideoAvailable() const {
  return GameServices::GetDB().GetInt(kVideoWatchedKey) == 0;
}

void PieceTrashProvider::SetVideoAvailable() {
  GameServices::GetDB().SetInt(kVideoWatchedKey, 0, /*flush=*/true);
}

void PieceTrashProvider::UseVideo() {
  GameServices::GetDB().SetInt(kVideoWatchedKey, 1, /*flush=*/true);
}

void PieceTrashProvider::UseSpace(int count) {
  // Takes no more than is free: with 2 used, a count of 3 adds only 1 and ends at 3.
  SetUsedSpace(used_space_ + std::min(count, GetFreeSpace()));
}

void PieceTrashProvider::SetUsedSpace(int used) {
  used_space_ = used;
  GameServices::GetDB().SetInt(kUsedSpaceKey, used, /*flush=*/true);
  listeners_.Notify(kMaxSpace, used);
}

}  // namespace duovex::services
