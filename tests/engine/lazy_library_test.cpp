/*
 * Checks how a struct of functions is filled from a shared library at run time. Each struct names
 * its library candidates and the functions it needs, and OpenedLibrary gives either the filled
 * struct or null. The three structs stand for a full match, a library lacking one function and no
 * library at all, and a log capture shows what was reported on the way.
 */
#include "engine/io/lazy_library.h"

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

// Declared for their types; the library of the tests has the first and the third only.
extern "C" int duovex_probe_one();
extern "C" int duovex_probe_two();
extern "C" int duovex_probe_three();

namespace duovex::engine {
namespace {

constexpr const char* kMissing = "libduovex-missing.so.0";

struct Whole {
  LazyLibrary library{kMissing, DUOVEX_PARTIAL_LIBRARY};
  DUOVEX_LAZY_FUNCTION(library, duovex_probe_, one);
  DUOVEX_LAZY_FUNCTION(library, duovex_probe_, three);
};

// Asks for two, which the library lacks, so one and three being present does not save it.
struct Partial {
  LazyLibrary library{DUOVEX_PARTIAL_LIBRARY};
  DUOVEX_LAZY_FUNCTION(library, duovex_probe_, one);
  DUOVEX_LAZY_FUNCTION(library, duovex_probe_, two);
  DUOVEX_LAZY_FUNCTION(library, duovex_probe_, three);
};

struct Absent {
  LazyLibrary library{kMissing, "libduovex-missing-too.so.0"};
  DUOVEX_LAZY_FUNCTION(library, duovex_probe_, one);
};

TEST(LazyLibraryTest, TheFirstNameThatOpensServesWhenEveryFunctionIsFound) {
  const test::LogCapture log;
  const Whole* whole = OpenedLibrary<Whole>();
  ASSERT_NE(whole, nullptr);
  // The missing first name was passed over, and Name gives the one that opened.
  EXPECT_EQ(whole->library.Name(), DUOVEX_PARTIAL_LIBRARY);
  EXPECT_EQ(whole->one() + whole->three(), 4);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(LazyLibraryTest, ALibraryLackingAFunctionCountsAsMissingAndNamesIt) {
  const test::LogCapture log;
  EXPECT_EQ(OpenedLibrary<Partial>(), nullptr);
  // Asked again, the answer is still null, yet the log below holds one line, not two.
  EXPECT_EQ(OpenedLibrary<Partial>(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], std::string("The library ") + DUOVEX_PARTIAL_LIBRARY +
                                " is not used: it lacks the function duovex_probe_two.");
}

TEST(LazyLibraryTest, ALibraryThatOpensUnderNoNameIsLoggedOnce) {
  const test::LogCapture log;
  EXPECT_EQ(OpenedLibrary<Absent>(), nullptr);
  EXPECT_EQ(OpenedLibrary<Absent>(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  // Compares the beginning alone; the reason after the colon is left open.
  EXPECT_TRUE(log.Lines()[0].starts_with(
      "The library libduovex-missing.so.0 or libduovex-missing-too.so.0 cannot be opened: "))
      << log.Lines()[0];
}

}  // namespace
}  // namespace duovex::engine
