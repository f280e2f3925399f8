#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/online/ab_test_instance_data.h"
#include "support/enum_names.h"

namespace duovex::online {

// Weak takes any test that the server assigns; Strict only one that the client implements.
DUOVEX_ENUM(TestImplPolicy, Weak, Strict);

// The client's side of one test.
class IABTest {
 public:
  virtual ~IABTest() = default;

  virtual std::string TestSlug() const = 0;
  virtual void RegisterSuccessHandler(const contracts::ABTestInstanceData& instance) = 0;
  virtual void ExitTestHandler(const std::string& test_key, const std::string& test_slug) = 0;
};

using ABTestList = std::vector<std::shared_ptr<IABTest>>;

class AbstractABTest : public IABTest {
 public:
  explicit AbstractABTest(std::string test_slug = "") : test_slug_(std::move(test_slug)) {}

  std::string TestSlug() const override { return test_slug_; }

 private:
  std::string test_slug_;
};

}  // namespace duovex::online
