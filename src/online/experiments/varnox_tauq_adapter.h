#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/logging/logger.h"
#include "framework/net/http/ihttp_adapter.h"
#include "online/experiments/tauq_messages.h"
#include "support/lifetime.h"

namespace duovex::online {

// The two halves of the key that signs the requests; each is a std::string.
struct VarnoxCRMContext {
  static constexpr char kName[] = "ctx/varnoxtauqservice";
  static constexpr char kKeySharedSecret[] = "shared_secret";
  static constexpr char kKeySeed[] = "seed";
};

struct VarnoxTAUQUtils {
  static std::string GetDefaultEnvironment() { return "production"; }
  static bool IsValidEnvironmentName(std::string_view name) { return name == "production"; }
};

// The client of TAUQ. Each request carries a token, good for a day, that names the player.
class VarnoxTAUQAdapter {
 public:
  using SuccessHandler = std::function<void(
      const std::string& id, const TAUQGetAssignmentsResponse&, const std::string& body)>;
  using ErrorHandler = std::function<void(const std::string& id, const TAUQErrorResponse&,
                                          const std::string& http_message)>;

  VarnoxTAUQAdapter(std::string app_id, std::string client_id,
                    const std::string& environment_override, float timeout_seconds);

  const std::string& GetCurrentEnvironment() const { return environment_; }

  // `id` comes back to the handler. Without a shared secret nothing is sent, and the call fails at
  // once.
  void GetAssignments(const std::string& id, const std::string& nxid,
                      TAUQGetAssignmentsRequest request, const SuccessHandler& on_success,
                      const ErrorHandler& on_error);

 private:
  framework::HttpHeaders HeadersFor(const std::string& nxid) const;

  std::string app_id_;
  std::string client_id_;
  std::string environment_;
  std::shared_ptr<framework::IHttpAdapter> http_;
  framework::Logger& logger_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::online
