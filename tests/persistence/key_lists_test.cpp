#include "persistence/key_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace duovex::persistence {
namespace {

using enum ValueType;
using testing::ElementsAre;

// A key listed under two types keeps the type it was first listed under, unless a write gives it
// another; leaving a list keeps its type, and coming back puts it at the list's end.
TEST(KeyListsTest, ListsKeepTheirOrderAndKeysTheirType) {
  KeyLists lists;
  EXPECT_TRUE(lists.List("a", Float));
  EXPECT_TRUE(lists.List("b", String));
  EXPECT_TRUE(lists.List("a", String));
  EXPECT_FALSE(lists.List("a", String));
  EXPECT_EQ(lists.TypeOf("a"), Float);
  EXPECT_THAT(lists.All(), ElementsAre("a", "b", "a"));

  EXPECT_FALSE(lists.ListAs("a", String));
  EXPECT_EQ(lists.TypeOf("a"), String);
  EXPECT_TRUE(lists.Unlist(String, "a"));
  EXPECT_FALSE(lists.Unlist(String, "a"));
  EXPECT_EQ(lists.TypeOf("a"), String);
  EXPECT_TRUE(lists.List("a", String));
  EXPECT_EQ(lists.Joined(String, "||"), "b||a");

  EXPECT_TRUE(lists.UnlistAll(String, {"a", "c"}));
  EXPECT_FALSE(lists.UnlistAll(String, {"a"}));
  EXPECT_THAT(lists.All(), ElementsAre("a", "b"));
  EXPECT_TRUE(lists.List("a", String));
  EXPECT_EQ(lists.Joined(String, "||"), "b||a");
  EXPECT_TRUE(lists.Empty(Int));
  // An empty key is a key like any other.
  lists.List("", Int);
  lists.List("n", Int);
  EXPECT_EQ(lists.Joined(Int, "||"), "||n");

  lists.Clear();
  EXPECT_EQ(lists.TypeOf("a"), std::nullopt);
  EXPECT_TRUE(lists.Empty(String));
}

}  // namespace
}  // namespace duovex::persistence
