/*
 * Checks the package and compiler-setting registry against facts of the build the test itself runs
 * in, such as the fmt macros and the use of libcurl.
 */
#include "screens/debug/kgpd_repository.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace duovex::screens {
namespace {

TEST(KGPDRepositoryTest, KnowsThePackagesOfThisBuild) {
  const KGPDRepository& registry = KGPDRepository::Instance();
  // `FMT_VERSION` packs its three parts in decimal: 100201 becomes 10.2.1.
  EXPECT_EQ(
      registry.GetVersion("System/FMT"),
      fmt::format("{}.{}.{}", FMT_VERSION / 10000, FMT_VERSION / 100 % 100, FMT_VERSION % 100));
  // The name is asked for in mixed case and found in lower case, so the lookup ignores case.
  EXPECT_EQ(registry.GetAllPackages().at(registry.GetPackageIndexByName("system/SDL2_image")),
            "system/sdl2_image");
  EXPECT_EQ(std::ssize(registry.GetPackageVersionMap()), registry.Count());
  EXPECT_FALSE(registry.IsInstalled("system/gtest"));
  EXPECT_EQ(registry.GetVersion("system/gtest"), std::nullopt);
}

TEST(KGPDRepositoryTest, FindsCompilerSettingsByKind) {
  const KGPDRepository& registry = KGPDRepository::Instance();
  EXPECT_TRUE(registry.IsCompilerFlagExists("define"));
  EXPECT_FALSE(registry.IsCompilerFlagExists("lib"));
  // "curl" is a value held by the "reference" setting, not a kind of setting.
  EXPECT_FALSE(registry.IsCompilerFlagExists("curl"));
  // Casting to a reference throws if the setting has another type, which fails the test.
  const auto& references =
      dynamic_cast<const ReferenceFlag&>(*registry.GetCompilerFlagInfo("reference"));
  EXPECT_THAT(references.value, testing::Contains("curl"));
  EXPECT_THAT(references.package_owner_list, testing::Contains("system/libcurl"));
}

}  // namespace
}  // namespace duovex::screens
