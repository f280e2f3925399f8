#include "engine/core/hosts.h"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>

#include "support/text.h"

namespace duovex::engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What a host holds beyond a scheme, a name and a port; empty when nothing. The services append
// their own paths, which a path, query or fragment would bend or swallow, and a user would go
// with every request, in the clear over http.
std::string_view Extra(std::string_view host) {
  constexpr std::string_view kSchemeEnd = "://";
  if (const auto scheme = host.find(kSchemeEnd); scheme != host.npos) {
    host.remove_prefix(scheme + kSchemeEnd.size());
  }
  const auto end = host.find_first_of("/?#");
  if (host.substr(0, end).find('@') != host.npos) return "a user";
  if (end == host.npos) return "";
  if (host[end] == '/') return "a path";
  return host[end] == '?' ? "a query" : "a fragment";
}

bool IsLabel(std::string_view label) {
  return !label.empty() && label.size() <= 63 &&
         std::all_of(label.begin(), label.end(),
                     [](char c) { return IsAlphanumeric(c) || c == '-'; }) &&
         label.front() != '-' && label.back() != '-';
}

bool IsIpv4(std::string_view name) {
  in_addr address{};
  return inet_pton(AF_INET, std::string(name).c_str(), &address) == 1;
}

// A name ends in a dot only when written for a resolver, which then skips the local names and
// this machine's own hosts that the proxy rules know by their plain names.
std::string NameFault(std::string_view name) {
  if (name.empty()) return "has no name";
  if (name.back() == '.') return "has a name that ends in a dot";
  if (name.size() > 253) return "has a name that is too long";
  const std::string_view last = name.substr(name.rfind('.') + 1);
  // A resolver reads a name that ends in a number as an IP address, however short or odd.
  if (!last.empty() && std::all_of(last.begin(), last.end(), IsDigit)) {
    return IsIpv4(name) ? "" : "has an IP address that is not one";
  }
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('.', start), name.size());
    if (!IsLabel(name.substr(start, end - start))) return "has a name that is not one";
    start = end + 1;
  }
  return "";
}

std::string PortFault(std::string_view port) {
  int number = 0;
  const bool digits =
      !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), IsDigit) &&
      std::from_chars(port.data(), port.data() + port.size(), number).ec == std::errc();
  return digits && number >= 1 && number <= 65535 ? "" : "has a port that is not 1 to 65535";
}

// The name or address and the port, after the scheme.
std::string AuthorityFault(std::string_view authority) {
  std::string_view port;
  bool has_port = false;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == authority.npos) return "has an unclosed [";
    in6_addr address{};
    if (inet_pton(AF_INET6, std::string(authority.substr(1, close - 1)).c_str(), &address) != 1) {
      return "has an IPv6 address that is not one";
    }
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return "has more after its IPv6 address";
    has_port = !rest.empty();
    port = rest.substr(std::min<std::size_t>(1, rest.size()));
  } else {
    const auto colon = authority.find(':');
    has_port = colon != authority.npos;
    if (has_port) port = authority.substr(colon + 1);
    if (std::string fault = NameFault(authority.substr(0, colon)); !fault.empty()) return fault;
  }
  return has_port ? PortFault(port) : "";
}

bool IsSpaceOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= ' ' || byte == 0x7F;
}

}  // namespace

std::string_view WithoutLoneSlash(std::string_view host) {
  const auto scheme = host.find("://");
  const std::size_t name = scheme == host.npos ? 0 : scheme + 3;
  if (host.ends_with('/') && host.find_first_of("/?#", name) == host.size() - 1) {
    host.remove_suffix(1);
  }
  return host;
}

std::string HostFault(std::string_view host) {
  if (host.empty()) return "";
  if (std::ranges::any_of(host, IsSpaceOrControl)) return "has spaces or control characters";
  host = WithoutLoneSlash(host);
  if (const std::string_view extra = Extra(host); !extra.empty())
    return "has " + std::string(extra);
  const auto scheme_end = host.find("://");
  const std::string_view scheme = host.substr(0, scheme_end);
  if (scheme_end == host.npos ||
      !(support::EqualsIgnoreCase(scheme, "http") || support::EqualsIgnoreCase(scheme, "https"))) {
    return "is not http or https";
  }
  return AuthorityFault(host.substr(scheme_end + 3));
}

}  // namespace duovex::engine
