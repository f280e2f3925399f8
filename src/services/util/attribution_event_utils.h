#pragma once

namespace duovex::services {

// The app's attribution milestones, and senders that pass one on without a payload. A sender whose
// service is not registered throws the registry's not-found error.
struct AttributionEventUtils {
  static constexpr char kEventApplicationOpen[] = "event-application-open";
  static constexpr char kEventTutorialComplete[] = "event-tutorial-complete";
  static constexpr char kEventDay7[] = "event-day-7";
  static constexpr char kEventDay30[] = "event-day-30";
  static constexpr char kEventFirstPurchase[] = "event-first-purchase";
  static constexpr char kEventSecondPurchase[] = "event-second-purchase";
  static constexpr char kEventThirdPurchase[] = "event-third-purchase";
  static constexpr char kEventFourthPurchase[] = "event-fourth-purchase";

  // These moments send nothing of their own accord.
  static void OnLaunch() {}
  static void OnPurchase() {}
  static void OnTutorialComplete() {}

  // Through the analytics service.
  struct Adjust {
    static void OnLaunchDay7() { Track(kEventDay7); }
    static void OnLaunchDay30() { Track(kEventDay30); }
    static void OnFirstTimePurchase() { Track(kEventFirstPurchase); }
    static void OnTutorialComplete() { Track(kEventTutorialComplete); }
  };

  // Through the attribution service.
  struct ZelvoAttribution {
    static void OnTutorialComplete() { Attribute(kEventTutorialComplete); }
    static void OnFirstTimePurchase() { Attribute(kEventFirstPurchase); }
    static void OnSecondTimePurchase() { Attribute(kEventSecondPurchase); }
    static void OnThirdTimePurchase() { Attribute(kEventThirdPurchase); }
    static void OnFourthTimePurchase() { Attribute(kEventFourthPurchase); }
  };

 private:
  static void Track(const char* event_name);
  static void Attribute(const char* event_key);
};

}  // namespace duovex::services
