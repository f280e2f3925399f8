#include "online/rest_support.h"

#include "engine/core/settings.h"
#include "framework/net/http/engine_web_request_http_adapter.h"

namespace duovex::online {

framework::UrlMapping WithSandbox(const std::string& production_url,
                                  const std::string& sandbox_url) {
  using framework::Environment;
  return {{Environment::Development, sandbox_url},
          {Environment::Test, sandbox_url},
          {Environment::Staging, sandbox_url},
          {Environment::Production, production_url}};
}

std::shared_ptr<framework::IHttpAdapter> MakeHttpAdapter(float timeout_seconds,
                                                         std::size_t largest_reply) {
  return std::make_shared<framework::EngineWebRequestHttpAdapter>(timeout_seconds, largest_reply);
}

std::string ParentApiUrl(std::string_view path) {
  return engine::Setting("hosts.parentApi").append(path);
}

}  // namespace duovex::online
