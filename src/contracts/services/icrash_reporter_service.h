#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/services/iservice.h"
#include "support/ordered_map.h"

namespace duovex::contracts {

// Reports crashes and logged exceptions, tagged with the user id.
class ICrashReporterService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "ICrashReporterService";

  using Metadata = support::OrderedMap<std::string, std::string>;
  using MetadataCallback = std::function<std::string()>;

  // Goes with every later report.
  virtual void AddMetadata(const std::string& key, const Metadata& value) = 0;

  // Asked for its text each time a report is made.
  virtual void AddMetadata(const std::string& key, MetadataCallback callback) = 0;

  // Removes a callback; metadata added as a map stays.
  virtual void RemoveMetadata(const std::string& key) = 0;

  // Reports an exception that the caller has handled.
  virtual void RecordException(const std::exception& error, const Metadata& metadata = {},
                               const std::optional<std::string>& context_name = {}) = 0;
};

}  // namespace duovex::contracts
