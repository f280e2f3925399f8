/*
 * Holds string constants only: in each struct kName names a context and the other members are keys
 * within it, so no instance is needed.
 */
#pragma once

// The start-up contexts that the consent services read.
namespace duovex::contracts {

struct CoreComplianceContext {
  static constexpr char kName[] = "ZelvoCoreComplianceService";
  static constexpr char kDisableGdpr[] = "disable-compliance-gdpr";
  static constexpr char kDisableCcpa[] = "disable-compliance-ccpa";
  static constexpr char kDisableAppleAtt[] = "disable-compliance-appleatt";
  // Lookups go by the text, which spells ID in capitals where the constant has Id.
  static constexpr char kUseAppSetIdForVendorId[] = "UseAppSetIDForVendorID";
};

struct ComplianceContext {
  static constexpr char kName[] = "GDPRClientService";
  static constexpr char kHashSecretCode[] = "HashSecretCode";
  static constexpr char kRollbackTimeScaleValue[] = "RollbackTimeScaleValue";
  static constexpr char kGdprSkipConsentApproval[] = "GDPRSkipConsentApproval";
  static constexpr char kCcpaSkipConsentApproval[] = "CCPASkipConsentApproval";
};

}  // namespace duovex::contracts
