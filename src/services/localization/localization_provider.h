#pragma once

#include <string>
#include <vector>

#include "contracts/services/ilocalization.h"
#include "framework/services/abstract_service.h"
#include "services/localization/text_table.h"
#include "support/signal.h"

namespace duovex::services {

// Serves the texts of "Localization/<language>.txt". A language without that file gets English.
class LocalizationProvider : public framework::AbstractService, public contracts::ILocalization {
 public:
  LocalizationProvider();

  void Start() override;
  void Destroy() override { setting_changed_.Disconnect(); }

  std::string GetString(contracts::Dict key,
                        const std::vector<std::string>& replacements = {}) const override;
  std::vector<framework::Language> GetAvailableLanguages() const override;

 private:
  // Returns the language that was in fact loaded.
  framework::Language Load(framework::Language language);

  TextTable texts_;
  support::ScopedConnection setting_changed_;
};

}  // namespace duovex::services
