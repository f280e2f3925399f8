#include "support/player_account.h"

#include <unistd.h>

#include <atomic>

namespace duovex::support {
namespace {

// -1 while the game's own account serves.
std::atomic<long long> named{-1};

}  // namespace

unsigned PlayerAccount() {
  const long long account = named.load(std::memory_order_relaxed);
  return account < 0 ? geteuid() : static_cast<unsigned>(account);
}

void SetPlayerAccountForTests(std::optional<unsigned> account) {
  named.store(account ? static_cast<long long>(*account) : -1, std::memory_order_relaxed);
}

}  // namespace duovex::support
