#pragma once

#include <string>

namespace duovex::framework {

// Why OpenSSL cannot give the game what it needs, said to the player; empty when it can. A system's
// configuration may load only some of OpenSSL's algorithms, or none when it includes a file that is
// missing, and without random bytes, digests and AES no service of the game can start.
std::string CryptoFault();

}  // namespace duovex::framework
