#pragma once

#include <memory>

#include "contracts/online/ivarnox_api_adapter.h"
#include "framework/net/http/ihttp_adapter.h"
#include "support/lifetime.h"

namespace duovex::online {

// The unsigned GET client of the parent company's API.
class VarnoxApiAdapter : public contracts::IVarnoxApiAdapter {
 public:
  // A missing transport is replaced by a real one with the usual time-out.
  explicit VarnoxApiAdapter(std::shared_ptr<framework::IHttpAdapter> http = nullptr,
                            std::shared_ptr<framework::IHttpAdapter> http_short_timeout = nullptr);

  void Get(const contracts::GetLocationRequest& request, SuccessHandler on_success,
           ErrorHandler on_error) override;
  void GetWithSortTimeout(const contracts::GetLocationRequest& request, SuccessHandler on_success,
                          ErrorHandler on_error) override;

 private:
  void Send(framework::IHttpAdapter& http, const contracts::GetLocationRequest& request,
            SuccessHandler on_success, ErrorHandler on_error);

  std::shared_ptr<framework::IHttpAdapter> http_;
  std::shared_ptr<framework::IHttpAdapter> http_short_timeout_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
