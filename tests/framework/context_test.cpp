/*
 * Checks the store of named contexts, filled directly and through the builder: which calls keep a
 * value, which replace it, and how missing or null entries read.
 */
#include <gtest/gtest.h>

#include "framework/context/context_builder.h"
#include "tests/framework/error_matchers.h"
#include "tests/support/engine_harness.h"

namespace duovex::framework {
namespace {

TEST(ContextTest, KeepsValuesUnlessToldToReplaceThem) {
  test::EngineHarness harness;
  Context& context = Context::GetInstance();
  // No context "ads" exists yet, so there is nowhere to put the value.
  EXPECT_FALSE(context.PutData("ads", "limit", 1));
  EXPECT_THAT([&] { context.CreateContext(""); }, test::ThrowsCode(60400007));

  ContextBuilder::Create().BeginContext("ads").PutData("limit", 2).PutData("id", "abc");
  ContextBuilder::Create().BeginContext("ads").PutData("none", nullptr).PutData("id", "new", true);
  // True does not mean that the value was stored: "limit" exists and no replacement was asked for,
  // so it stays 2.
  EXPECT_TRUE(context.PutData("ads", "limit", 3));
  EXPECT_FALSE(context.PutData("ads", "", 3));
  EXPECT_EQ(context.GetData("ads", "limit").As<int>(), 2);
  EXPECT_EQ(context.GetData("ads", "id").As<std::string>(), "new");
  EXPECT_THROW(context.GetData("ads", "limit").As<float>(), InvalidCastException);
  EXPECT_TRUE(context.ContainsData("ads", "none"));
  EXPECT_TRUE(context.GetData("ads", "none").IsNull());

  context.RemoveData("ads", "none");
  EXPECT_FALSE(context.ContainsData("ads", "none"));
  // The flag replaces the context with an empty one.
  context.CreateContext("ads", true);
  EXPECT_FALSE(context.ContainsData("ads", "limit"));
}

}  // namespace
}  // namespace duovex::framework
