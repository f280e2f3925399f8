/*
 * Gives a fixed user id and reports a first install until a test changes either field.
 */
#pragma once

#include <string>

#include "contracts/online/iuser_service.h"
#include "framework/services/abstract_service.h"

namespace duovex::test {

class FakeUserService : public framework::AbstractService, public contracts::IUserService {
 public:
  FakeUserService() : AbstractService("Test.FakeUserService") {}

  std::string GetUserId() override { return user_id; }
  bool IsFirstInstall() const override { return first_install; }

  std::string user_id = "0123456789abcdef0123456789abcdef";
  // A test for a returning player sets this to false before the code under test asks.
  bool first_install = true;
};

}  // namespace duovex::test
