#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "online/experiments/tauq_service.h"
#include "support/signal.h"

namespace duovex::online {

struct CRMOffer {
  std::string experiment_id;
  std::string id;
  std::string offer_type;
  std::string bundle_id;
  std::string name;
  bool is_one_time = false;
  std::chrono::seconds duration{};
  std::string offered_items;
  int price = 0;
  float savings = 0;
  std::string description;
  std::string image_link;
  std::string currency;
  std::string data;
};

struct OfferRequestSuccessEventArgs {
  std::string request_id;
  std::vector<CRMOffer> offers;
};

struct OfferRequestFailEventArgs {
  std::string request_id;
  std::string error_code;  // Empty unless the server named one.
};

// The offers that the parent company makes the player, as variants of experiments. Every event
// carries the caller's `request_id`; a reply without entries raises none. Main thread only.
class ICRMOfferService : public virtual framework::IService {
 public:
  static constexpr std::string_view kTypeName = "ICRMOfferService";

  virtual support::Signal<const OfferRequestFailEventArgs&>& OfferRequestFail() = 0;
  virtual support::Signal<const OfferRequestSuccessEventArgs&>& OfferRequestSuccess() = 0;

  // Raises one event for each entry of the reply.
  virtual void RequestOffer(const std::string& request_id, TAUQAttributes attributes,
                            TAUQAssignments assignments) = 0;

  // Raises one event, with the offers of all experiments whose name contains the filter.
  virtual void RequestGameWideOffer(const std::string& request_id,
                                    const std::string& experiment_filter_id,
                                    TAUQAttributes attributes, TAUQAssignments assignments) = 0;
};

class VarnoxCRMOfferService : public TAUQService, public ICRMOfferService {
 public:
  VarnoxCRMOfferService();

  support::Signal<const OfferRequestFailEventArgs&>& OfferRequestFail() override { return fail_; }
  support::Signal<const OfferRequestSuccessEventArgs&>& OfferRequestSuccess() override {
    return success_;
  }

  void RequestOffer(const std::string& request_id, TAUQAttributes attributes,
                    TAUQAssignments assignments) override;
  void RequestGameWideOffer(const std::string& request_id, const std::string& experiment_filter_id,
                            TAUQAttributes attributes, TAUQAssignments assignments) override;

 private:
  // Raises one event for all the entries together.
  void RaiseFor(const std::string& request_id, const std::vector<TAUQAssignmentsData>& entries,
                const std::string& filter = "");
  void RaiseFail(const std::string& request_id, const std::string& error_code) override {
    fail_.emit({request_id, error_code});
  }

  support::Signal<const OfferRequestFailEventArgs&> fail_;
  support::Signal<const OfferRequestSuccessEventArgs&> success_;
};

}  // namespace duovex::online
