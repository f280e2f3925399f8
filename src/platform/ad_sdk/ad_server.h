#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/enum_names.h"

namespace duovex::platform::ad_sdk {

// The first four members' names are those in the SDK's messages.
DUOVEX_ENUM(AdFormat, BannerAd, InterstitialAd, PrestitialAd, RewardedAd, CustomContent);

// What becomes of a request. The last two are rewarded videos that play to the end, and then give
// no credit or one that fails its validation.
DUOVEX_ENUM(AdOutcome, fill, noFill, failToDisplay, lowMemory, noCredit, failValidation);

// Follows the format's "ads.*" setting, which is read anew each time. An unknown value is noFill,
// and so is every request while the device is offline, as no ad network can fill then.
AdOutcome ConfiguredOutcome(AdFormat format);

// Queues a message to the ad engine. Nothing escapes the separator, so it is replaced in `fields`.
void SendMessage(std::string method, const std::vector<std::string>& fields, char separator = ':');

// The part of the stand-in that plays the ad server: it numbers impressions, reports them and
// keeps the credits, which outlive the ads that earned them.
class AdServer {
 public:
  std::string NewImpressionId();
  void TrackImpression(AdFormat format, const std::string& slot, const std::string& impression_id);
  const std::optional<std::string>& LastBannerImpression() const { return last_banner_; }
  const std::optional<std::string>& LastFullScreenImpression() const { return last_full_screen_; }

  // Asks the app to record a step of an offer's or a line item's funnel.
  void TrackCall(AdFormat format, std::string_view step, const std::string& subject,
                 const std::string& detail);

  void GrantCredit(const std::string& impression_id, const std::string& slot,
                   const std::string& surface, bool valid);
  void ValidateCredit(const std::string& impression_id);
  void MarkCreditProcessed(const std::string& impression_id);
  int ProcessedCredits() const;

 private:
  struct Credit {
    bool valid = true;
    bool processed = false;
  };

  std::int64_t impressions_ = 0;
  std::optional<std::string> last_banner_;
  std::optional<std::string> last_full_screen_;
  std::map<std::string, Credit> credits_;
};

}  // namespace duovex::platform::ad_sdk
