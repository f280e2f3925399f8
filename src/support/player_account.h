#pragma once

#include <optional>

namespace duovex::support {

// The account that the game's own folders and files must belong to: the one the game runs as,
// unless a test names another to play a folder of someone else's. Any thread may ask; a test names
// one only while no other thread looks at files.
unsigned PlayerAccount();
void SetPlayerAccountForTests(std::optional<unsigned> account);

}  // namespace duovex::support
