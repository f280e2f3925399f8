#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "framework/net/http/ihttp_adapter.h"
#include "framework/net/rest/rest_adapter_data.h"

namespace duovex::online {

// The base URLs of a service with a sandbox, which everything but production uses.
framework::UrlMapping WithSandbox(const std::string& production_url,
                                  const std::string& sandbox_url);

// The transport that the clients use outside tests. `largest_reply` is in bytes, sized to what the
// service answers; a longer reply fails as a network error.
std::shared_ptr<framework::IHttpAdapter> MakeHttpAdapter(float timeout_seconds,
                                                         std::size_t largest_reply);

// Reply limits, in bytes: a record or two, and a list of records.
constexpr std::size_t kSmallReply = 16 << 10;
constexpr std::size_t kListReply = 32 << 10;

// The address of a path on the parent company's API host.
std::string ParentApiUrl(std::string_view path);

}  // namespace duovex::online
