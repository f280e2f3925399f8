/*
 * Checks how numbered errors put their message together and how the repository registers messages
 * by code. The first test needs no engine; the second starts the repository under a harness and
 * resets it at the end, so its codes do not reach other tests.
 */
#include <gtest/gtest.h>

#include "framework/errors/kg_exception_helper.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

using Helper = KGExceptionHelper;

TEST(ErrorsTest, BuildsMessages) {
  const auto cause = std::make_exception_ptr(IOException("disk"));
  // The cases cover an argument that itself contains "{0}" and is not expanded again, an argument
  // without a placeholder, an empty source, a code without a message, and a cause that is appended
  // with its type.
  const std::pair<KGException, std::string> cases[] = {
      {Helper::CreateException(60400003, ErrorSource("Shop.Cart"), {"Audio {0}"}),
       "[60400003] Somebody is trying to access \"Audio {0}\" but service key not found or service "
       "is not ready yet. [source:Shop.Cart]"},
      {Helper::CreateException(60400008, ErrorSource(), {"unused"}),
       "[60400008] Cannot validate response received. [source:undefined_source]"},
      {Helper::CreateException(60400015, ErrorSource("A")), "[60400015] [message_not_defined]"},
      {Helper::CreateException(7, "", {"a", "2"}), "[7] [message_not_defined] [args:a, 2]"},
      {Helper::CreateException(7, "{0} and {1}", {"a", "2"}), "[7] a and 2"},
      {Helper::CreateException(7, cause), "[7] , IOException: disk"},
  };
  for (const auto& [error, message] : cases) EXPECT_EQ(error.what(), message);
  // Compares the pointers: the cause must be the same exception object, not a copy.
  EXPECT_EQ(Helper::CreateException(7, cause).RootException(), cause);
  EXPECT_EQ((KGError{7, 1, "m"}.ToString()),
            R"({"ErrorCode":7,"SubErrorCode":1,"ErrorMessage":"m","DetailMessage":null,)"
            R"("RootException":null})");
}

TEST(ErrorsTest, TheRepositoryTakesEachCodeOnce) {
  test::EngineHarness harness;
  KGErrorRepository::Start();
  // Entries are taken in the order written, and a clash does not undo those before it. In the last
  // case code 1 is registered, 60400001 clashes, and code 2 is never reached, as the lookups below
  // confirm.
  const std::pair<ErrorMap, std::string> refused[] = {
      {{}, "Invalid parameters"},
      {{{0, "a"}}, "Invalid parameters"},
      {{{1, ""}}, "Invalid parameters"},
      {{{60400014, "a"}}, "already registered"},
      {{{1, "Lost {0}"}, {60400001, "a"}, {2, "b"}}, "already registered"},
  };
  for (const auto& entry : refused) {
    EXPECT_THAT([&] { KGErrorRepository::RegisterError(entry.first); },
                test::ThrowsCode(60400014, entry.second));
  }
  EXPECT_EQ(KGErrorRepository::GetErrorMessage(1, {"keys"}), "Lost keys");
  // Without arguments the placeholder stays in the text.
  EXPECT_EQ(KGErrorRepository::GetErrorMessage(1), "Lost {0}");
  EXPECT_EQ(KGErrorRepository::GetErrorMessage(2), std::nullopt);
  KGErrorRepository::Reset();
  EXPECT_EQ(KGErrorRepository::GetErrorMessage(1), std::nullopt);
}

}  // namespace
}  // namespace duovex::framework
