#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace duovex::screens {

// A kind of compiler setting, its value, and the packages that contributed it.
struct CompilerFlag {
  // A list for "reference", "define" and "lib"; a boolean for "unsafe".
  using Value = std::variant<std::vector<std::string>, bool>;

  std::string flag;
  Value value;
  std::vector<std::string> package_owner_list;
};

// The packages that this build was made from, with their versions and compiler settings. CMake
// supplies the rows. Names are in lower case, as "group/name".
class KGPDRepository {
 public:
  static constexpr std::string_view kReference = "reference";
  static constexpr std::string_view kDefine = "define";
  static constexpr std::string_view kLib = "lib";
  static constexpr std::string_view kUnsafe = "unsafe";

  static const KGPDRepository& Instance();

  int Count() const { return static_cast<int>(packages_.size()); }

  // These three accept a name in any case. The index is -1 for an unknown one.
  int GetPackageIndexByName(std::string_view package_name) const;
  bool IsInstalled(std::string_view package_name) const;
  std::optional<std::string> GetVersion(std::string_view package_name) const;

  std::vector<std::string> GetAllPackages() const;
  std::map<std::string, std::string> GetPackageVersionMap() const;

  std::vector<CompilerFlag> GetAllCompilerFlags() const { return compiler_flags_; }
  // These two look for a kind, such as "define", not for a symbol. Null when there is none.
  bool IsCompilerFlagExists(std::string_view kind) const;
  const CompilerFlag* GetCompilerFlagInfo(std::string_view kind) const;

 private:
  struct Package {
    std::string name;
    std::string version;
  };

  KGPDRepository();

  std::vector<Package> packages_;
  std::vector<CompilerFlag> compiler_flags_;
};

}  // namespace duovex::screens
