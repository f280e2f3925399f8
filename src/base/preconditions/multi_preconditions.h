#pragma once

#include <string>

#include "base/preconditions/preconditions.h"

namespace duovex::base::preconditions {

// Runs several checks and collects their failures into one text of bounded length. Each check is
// still reported at once, and returns its own result.
class MultiPreconditions {
 public:
  auto True(const auto&... args) { return Collect(Preconditions::True(args...)); }
  auto False(const auto&... args) { return Collect(Preconditions::False(args...)); }
  auto Null(const auto&... args) { return Collect(Preconditions::Null(args...)); }
  auto NotNull(const auto&... args) { return Collect(Preconditions::NotNull(args...)); }
  auto NullStruct(const auto&... args) { return Collect(Preconditions::NullStruct(args...)); }
  auto NotNullStruct(const auto&... args) { return Collect(Preconditions::NotNullStruct(args...)); }
  auto NullOrEmpty(const auto&... args) { return Collect(Preconditions::NullOrEmpty(args...)); }
  auto NotNullOrEmpty(const auto&... args) {
    return Collect(Preconditions::NotNullOrEmpty(args...));
  }

  bool IsSuccessful() const { return fail_count_ == 0; }
  std::string ErrorMessage() const;
  PreconditionsResult AsPreconditionsResult() const;

 private:
  PreconditionsResult Collect(PreconditionsResult result);

  unsigned fail_count_ = 0;
  std::string messages_;
};

}  // namespace duovex::base::preconditions
