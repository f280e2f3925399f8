/*
 * Defines the crash reporter's exceptions, which share one base so that a single catch clause can
 * take them all. The two derived classes keep the name of the offending argument or option beside
 * the message, and write a standard message around that name when the caller gives none.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/errors/exceptions.h"

namespace duovex::services {

DUOVEX_EXCEPTION(CrashReporterServiceException);

class CrashReporterInvalidArgumentException : public CrashReporterServiceException {
 public:
  // The base is initialised before argument_name_, so the message is built from the name before
  // the name is moved away. Without a message, "key" gives "'key' is NOT a valid argument."
  explicit CrashReporterInvalidArgumentException(std::string argument_name,
                                                 const std::optional<std::string>& message = {})
      : CrashReporterServiceException(
            message.value_or("'" + argument_name + "' is NOT a valid argument.")),
        argument_name_(std::move(argument_name)) {}

  const std::string& ArgumentName() const { return argument_name_; }

 private:
  std::string argument_name_;
};

class CrashReporterAdapterOptionsValidationException : public CrashReporterServiceException {
 public:
  explicit CrashReporterAdapterOptionsValidationException(
      std::string option_name, const std::optional<std::string>& message = {})
      : CrashReporterServiceException(
            message.value_or("'" + option_name +
                             "' option is mandatory for CrashReporter library. Please check the "
                             "initialization parameters.")),
        option_name_(std::move(option_name)) {}

  const std::string& OptionName() const { return option_name_; }

 private:
  std::string option_name_;
};

}  // namespace duovex::services
