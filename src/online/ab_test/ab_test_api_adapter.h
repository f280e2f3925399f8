#pragma once

#include <optional>
#include <string>

#include "framework/net/rest/abstract_api_adapter.h"
#include "online/ab_test/ab_test_messages.h"
#include "support/lifetime.h"

namespace duovex::online {

// The three calls to the A/B server. Each ends in exactly one of its handlers.
class IABTestApiAdapter {
 public:
  template <class Response>
  using OnSuccess = framework::InternalSuccessHandler<Response>;
  using OnError = framework::InternalErrorHandler;

  virtual ~IABTestApiAdapter() = default;

  virtual void Register(const RegisterRequest& request, OnSuccess<RegisterResponse> on_success,
                        OnError on_error) = 0;
  virtual void NotifyStatus(const NotifyStatusRequest& request,
                            OnSuccess<NotifyStatusResponse> on_success, OnError on_error) = 0;
  virtual void GetTestStatus(const GetTestStatusRequest& request,
                             OnSuccess<GetTestStatusResponse> on_success, OnError on_error) = 0;
};

class KelvraABTestApiAdapter : public framework::AbstractApiAdapter, public IABTestApiAdapter {
 public:
  KelvraABTestApiAdapter();

  void Register(const RegisterRequest& request, OnSuccess<RegisterResponse> on_success,
                OnError on_error) override;
  void NotifyStatus(const NotifyStatusRequest& request, OnSuccess<NotifyStatusResponse> on_success,
                    OnError on_error) override;
  void GetTestStatus(const GetTestStatusRequest& request,
                     OnSuccess<GetTestStatusResponse> on_success, OnError on_error) override;

 private:
  // "/test/<key>". A key that no path segment can hold gives nothing, and fails the call.
  std::optional<std::string> TestPath(const std::string& test_key, const OnError& on_error) const;

  support::Lifetime alive_;
};

}  // namespace duovex::online
