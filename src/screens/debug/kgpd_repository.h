#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace duovex::screens {

// A kind of compiler setting, and the packages that contributed it.
struct CompilerFlagBase {
  virtual ~CompilerFlagBase() = default;

  std::string flag;
  std::vector<std::string> package_owner_list;
};

template <class T>
struct CompilerFlag : CompilerFlagBase {
  static const std::type_info& GetValueType() { return typeid(T); }

  T value{};
};

using CompilerFlagStringList = CompilerFlag<std::vector<std::string>>;
using CompilerFlagBoolean = CompilerFlag<bool>;

template <class Base, const std::string_view& kKind>
struct FlagOfKind : Base {
  FlagOfKind(decltype(Base::value) setting, std::vector<std::string> owners) {
    this->flag = kKind;
    this->package_owner_list = std::move(owners);
    this->value = std::move(setting);
  }
};

inline constexpr std::string_view kReferenceKind = "reference";
inline constexpr std::string_view kDefineKind = "define";
inline constexpr std::string_view kLibKind = "lib";
inline constexpr std::string_view kUnsafeKind = "unsafe";

using ReferenceFlag = FlagOfKind<CompilerFlagStringList, kReferenceKind>;
using DefineFlag = FlagOfKind<CompilerFlagStringList, kDefineKind>;
using LibFlag = FlagOfKind<CompilerFlagStringList, kLibKind>;
using UnsafeFlag = FlagOfKind<CompilerFlagBoolean, kUnsafeKind>;

// The packages that this build was made from, with their versions and compiler settings. CMake
// supplies the rows. Names are in lower case, as "group/name".
class KGPDRepository {
 public:
  static const KGPDRepository& Instance();

  int Count() const { return static_cast<int>(packages_.size()); }

  // These three accept a name in any case. The index is -1 for an unknown one.
  int GetPackageIndexByName(std::string_view package_name) const;
  bool IsInstalled(std::string_view package_name) const;
  std::optional<std::string> GetVersion(std::string_view package_name) const;

  std::vector<std::string> GetAllPackages() const;
  std::map<std::string, std::string> GetPackageVersionMap() const;

  std::vector<const CompilerFlagBase*> GetAllCompilerFlags() const {
    return {&references_, &defines_};
  }
  // These two look for a kind, such as "define", not for a symbol. Null when there is none.
  bool IsCompilerFlagExists(std::string_view kind) const;
  const CompilerFlagBase* GetCompilerFlagInfo(std::string_view kind) const;

 private:
  struct Package {
    std::string name;
    std::string version;
  };

  KGPDRepository();

  std::vector<Package> packages_;
  ReferenceFlag references_;
  DefineFlag defines_;
};

}  // namespace duovex::screens
