#include "framework/net/rest/rest_base_request.h"

#include <algorithm>
#include <utility>

#include "framework/infra/application_info.h"
#include "framework/infra/device_info.h"
#include "framework/util/date_time_utils.h"
#include "framework/util/extensions.h"
#include "support/text.h"

namespace duovex::framework {

RestBaseRequest::RestBaseRequest() : RestBaseRequest({}, {}, {}, {}, {}, {}) {}

RestBaseRequest::RestBaseRequest(Text user, Text sdk, Text user_segments)
    : RestBaseRequest(ApplicationInfo::ApplicationId(), ApplicationInfo::Version(), std::move(user),
                      EnumUtils::ToString(DeviceInfo::PlatformForRestRequests(), true),
                      std::move(sdk), std::move(user_segments)) {}

RestBaseRequest::RestBaseRequest(Text app, Text version, Text user, Text platform_name, Text sdk,
                                 Text user_segments)
    : request_timestamp(DateTimeUtils::GetCurrentEpochSeconds()),
      app_id(std::move(app)),
      app_version(std::move(version)),
      user_id(std::move(user)),
      platform(std::move(platform_name)),
      segments(std::move(user_segments)),
      sdk_version(std::move(sdk)) {}

bool RestBaseRequest::Validate() const {
  const auto required = {app_id, app_version, user_id, platform, sdk_version};
  return std::ranges::none_of(required, support::IsNullOrEmpty);
}

void RestBaseRequest::Describe(JsonFields& fields) {
  fields("requestTimestamp", request_timestamp);
  fields("header", header);
  fields("appId", app_id);
  fields("appVersion", app_version);
  fields("userId", user_id);
  fields("platform", platform);
  fields("segments", segments);
  fields("sdkVersion", sdk_version);
}

}  // namespace duovex::framework
