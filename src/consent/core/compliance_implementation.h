#pragma once

#include <string>
#include <utility>

#include "framework/errors/exceptions.h"

namespace duovex::consent {

// The common face of whatever enforces one privacy regime on the device.
class IComplianceImplementationService {
 public:
  virtual ~IComplianceImplementationService() = default;

  virtual std::string Name() const = 0;
  virtual bool IsEnabled() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsSupported() const = 0;
};

// For an implementation that refuses a call instead of ignoring it.
class ComplianceServiceException : public framework::Exception {
 public:
  ComplianceServiceException(std::string name, const std::string& message)
      : Exception(message), compliance_name(std::move(name)) {}

  std::string compliance_name;
};

class ComplianceServiceNotSupportedException : public ComplianceServiceException {
 public:
  explicit ComplianceServiceNotSupportedException(const std::string& name)
      : ComplianceServiceException(
            name, name + " not supported (platform, OS version, geo-location, etc.)") {}
};

class ComplianceServiceNotEnabledException : public ComplianceServiceException {
 public:
  explicit ComplianceServiceNotEnabledException(const std::string& name)
      : ComplianceServiceException(name, "Compliance service " + name + " is not enabled.") {}
};

}  // namespace duovex::consent
