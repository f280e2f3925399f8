#pragma once

#include <string>

#include <gmock/gmock.h>

#include "framework/errors/kg_error.h"

namespace duovex::test {

// Matches a callable that throws this numbered error, with `text` somewhere in its message.
inline auto ThrowsCode(int code, const std::string& text = "") {
  using framework::KGException;
  return testing::Throws<KGException>(
      testing::AllOf(testing::Property(&KGException::ErrorCode, code),
                     testing::Property(&std::exception::what, testing::HasSubstr(text))));
}

}  // namespace duovex::test
