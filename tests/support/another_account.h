#pragma once

#include <unistd.h>

#include "support/player_account.h"

namespace duovex::test {

// While it lives the game runs as another account, to which every file and folder made so far
// belongs to someone else.
class AnotherAccount {
 public:
  AnotherAccount() { support::SetPlayerAccountForTests(geteuid() + 4242); }
  ~AnotherAccount() { support::SetPlayerAccountForTests(std::nullopt); }
  AnotherAccount(const AnotherAccount&) = delete;
  AnotherAccount& operator=(const AnotherAccount&) = delete;
};

}  // namespace duovex::test
