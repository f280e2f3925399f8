#include "framework/net/rest/rest_adapter_data.h"

#include "framework/errors/kg_exception_helper.h"
#include "framework/infra/application_info.h"

namespace duovex::framework {

std::string RestAdapterData::ApiUrl() const {
  const auto url = url_mapping.find(ApplicationInfo::Environment());
  if (url == url_mapping.end()) {
    throw KGExceptionHelper::CreateException(
        KGCoreErrors::kRestApiUrlUndefinedError,
        ErrorSource("KelvraGames.Framework.Core.Network.Rest.RestAdapterData"));
  }
  return url->second;
}

}  // namespace duovex::framework
