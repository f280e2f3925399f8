#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/services/dict.h"
#include "framework/infra/language.h"
#include "framework/services/iservice.h"

namespace duovex::contracts {

// The game's texts in the language of the LANGUAGE setting.
class ILocalization : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "ILocalization";

  // Each replacement fills the first "[]" still in the text. An unknown key gives "PLACEHOLDER".
  virtual std::string GetString(Dict key,
                                const std::vector<std::string>& replacements = {}) const = 0;

  virtual std::vector<framework::Language> GetAvailableLanguages() const = 0;
};

}  // namespace duovex::contracts
