#pragma once

#include <string>
#include <string_view>

#include "online/experiments/tauq_service.h"
#include "support/signal.h"

namespace duovex::online {

struct AssignmentSuccessEventArgs {
  std::string request_id;
  std::string variant;
  std::string variable_id;
  std::string variable_data;
};

struct AssignmentFailEventArgs {
  std::string request_id;
  std::string error_code;  // Empty unless the server named one.
};

// The player's variants in the parent company's experiments. Main thread only.
class ICRMAssignmentService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "ICRMAssignmentService";

  virtual support::Signal<const AssignmentFailEventArgs&>& AssignmentFail() = 0;
  virtual support::Signal<const AssignmentSuccessEventArgs&>& AssignmentSuccess() = 0;

  // Raises one event for each entry of the reply, or one failure when there is no reply. Each
  // carries `request_id`.
  virtual void RequestAssignment(const std::string& request_id, TAUQAttributes attributes,
                                 TAUQAssignments assignments) = 0;
};

class VarnoxCRMAssignmentService : public TAUQService, public ICRMAssignmentService {
 public:
  VarnoxCRMAssignmentService();

  support::Signal<const AssignmentFailEventArgs&>& AssignmentFail() override { return fail_; }
  support::Signal<const AssignmentSuccessEventArgs&>& AssignmentSuccess() override {
    return success_;
  }

  void RequestAssignment(const std::string& request_id, TAUQAttributes attributes,
                         TAUQAssignments assignments) override;

 private:
  void RaiseFor(const std::string& request_id, const TAUQAssignmentsData& entry);
  void RaiseFail(const std::string& request_id, const std::string& error_code) override {
    fail_.emit({request_id, error_code});
  }

  support::Signal<const AssignmentFailEventArgs&> fail_;
  support::Signal<const AssignmentSuccessEventArgs&> success_;
};

}  // namespace duovex::online
