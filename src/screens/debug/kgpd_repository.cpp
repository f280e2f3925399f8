/*
 * Parses the lists that the build generated into tables, once, and answers lookups from them;
 * nothing changes them afterwards. Package lookups by name all go through GetPackageIndexByName,
 * and both flag queries through GetCompilerFlagInfo.
 */
#include "screens/debug/kgpd_repository.h"

#include <algorithm>

#include "generated/package_rows.h"
#include "support/text.h"

namespace duovex::screens {
namespace {

// Empty items are dropped, so "a;;b" gives two items and an empty list gives none.
std::vector<std::string> Items(std::string_view cmake_list) {
  return support::SplitNonEmpty(cmake_list, ";");
}

}  // namespace

KGPDRepository::KGPDRepository()
    : references_(Items(build::kReferences), Items(build::kReferenceOwners)),
      defines_(Items(build::kDefines), Items(build::kDefineOwners)) {
  for (const std::string& row : Items(build::kPackages)) {
    // A row such as "Group/Name=1.2" is stored as "group/name" with version "1.2". The at() calls
    // throw on a row with too few fields instead of reading past the end.
    const std::vector<std::string> fields = support::Split(row, "=");
    packages_.push_back({support::ToLower(fields.at(0)), fields.at(1)});
  }
}

const KGPDRepository& KGPDRepository::Instance() {
  // Built on the first call; the language makes that initialisation thread-safe.
  static const KGPDRepository instance;
  return instance;
}

int KGPDRepository::GetPackageIndexByName(std::string_view package_name) const {
  // Stored names are already in lower case, so just the argument is converted. The first match
  // wins.
  const auto found = std::ranges::find(packages_, support::ToLower(package_name), &Package::name);
  return found == packages_.end() ? -1 : static_cast<int>(found - packages_.begin());
}

bool KGPDRepository::IsInstalled(std::string_view package_name) const {
  return GetPackageIndexByName(package_name) != -1;
}

std::optional<std::string> KGPDRepository::GetVersion(std::string_view package_name) const {
  const int index = GetPackageIndexByName(package_name);
  return index == -1 ? std::nullopt : std::optional(packages_[index].version);
}

std::vector<std::string> KGPDRepository::GetAllPackages() const {
  std::vector<std::string> names;
  for (const Package& package : packages_) names.push_back(package.name);
  return names;
}

std::map<std::string, std::string> KGPDRepository::GetPackageVersionMap() const {
  std::map<std::string, std::string> versions;
  // If a name came twice, the later row would win here, while GetVersion returns the first.
  for (const Package& package : packages_) versions[package.name] = package.version;
  return versions;
}

bool KGPDRepository::IsCompilerFlagExists(std::string_view kind) const {
  return GetCompilerFlagInfo(kind) != nullptr;
}

const CompilerFlagBase* KGPDRepository::GetCompilerFlagInfo(std::string_view kind) const {
  for (const CompilerFlagBase* record : GetAllCompilerFlags()) {
    // An exact comparison: "define" matches, "Define" does not. The pointer refers to a member of
    // the repository, so callers must not delete it.
    if (record->flag == kind) return record;
  }
  return nullptr;
}

}  // namespace duovex::screens
