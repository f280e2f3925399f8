#pragma once

#include <string>

#include "contracts/online/iuser_service.h"
#include "contracts/persistence/ipersistency_service.h"
#include "framework/services/abstract_service.h"
#include "support/signal.h"

namespace duovex::online {

// Makes the user id on the first run and reads it back on every later one.
class UserService : public framework::AbstractService, public contracts::IUserService {
 public:
  static constexpr char kPersistencyUserIdKey[] = "userService_UserId";

  UserService();

  void Start() override;

  // An id asked for before the start gives way to a stored one.
  std::string GetUserId() override;
  bool IsFirstInstall() const override { return is_first_install_; }

  // Raised with the id at the end of the start.
  support::Signal<const std::string&>& UserIdChange() { return user_id_change_; }

 private:
  std::string GenerateKestrumUserId() const;

  framework::ServiceDependency<contracts::IPersistencyService> store_{this};
  std::string user_id_;
  bool is_first_install_ = false;
  support::Signal<const std::string&> user_id_change_;
};

}  // namespace duovex::online
