#pragma once

#include "contracts/social/facebook_plugins.h"
#include "social/facebook/graph_requests.h"
#include "social/facebook/user_cache.h"
#include "support/lifetime.h"

namespace duovex::social {

// The Facebook service's scores. A score below 1 is listed but never cached.
class ScoreImplementation : public contracts::IFacebookScorePlugin {
 public:
  ScoreImplementation(contracts::IFacebookService& service, platform::IFacebookSdk& sdk)
      : service_(service), sdk_(sdk) {}

  contracts::IFacebookService& Service() const override { return service_; }

  void WarmupCache() override { GetScoredFriends(true, {}, {}); }
  void SetScore(std::int64_t score, Action success, Action failure) override;
  void GetMyScore(ScoreCallback success, Action failure) override;
  void GetScore(const std::string& user_id, ScoreCallback success, Action failure) override;
  void GetScoredFriends(bool include_self, FriendsCallback success, Action failure) override;

 private:
  void UpdateCache(const std::string& user_id, std::int64_t score);
  void FetchScores(requests::Success<requests::Scores> success, Action failure);
  // Nothing unless every one of the users has a score in the cache.
  std::optional<requests::Scores> CachedScores(const std::vector<contracts::FBUser>& users) const;

  contracts::IFacebookService& service_;
  platform::IFacebookSdk& sdk_;
  UserCache<std::int64_t> score_cache_;
  support::Lifetime lifetime_;
};

}  // namespace duovex::social
