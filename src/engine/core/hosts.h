#pragma once

#include <string>
#include <string_view>

namespace duovex::engine {

// Why `host` is not an address that the services may put their paths after: http or https, a name
// or an IP address, and a port from 1 to 65535 if any. Empty when it is one, or when it is empty,
// which sends nothing. The reason never quotes the host, which may hold a password.
std::string HostFault(std::string_view host);

// The host without the slash that often closes a typed address ("http://127.0.0.1/"), which says
// no more than none; any other path is left for HostFault to refuse.
std::string_view WithoutLoneSlash(std::string_view host);

}  // namespace duovex::engine
