#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "contracts/social/ifacebook_service.h"
#include "engine/graphics/sprite.h"

// Scores and pictures of the player and their friends. Each is cached for an hour, and an answer
// from the cache comes before the call returns. Any callback may be empty.
namespace duovex::contracts {

struct ScoredFBUser : FBUser {
  std::int64_t score = 0;
};

class IFacebookApiPlugin {
 public:
  using Action = IFacebook::Action;

  virtual ~IFacebookApiPlugin() = default;
  virtual IFacebookService& Service() const = 0;
};

class IFacebookScorePlugin : public IFacebookApiPlugin {
 public:
  using ScoreCallback = std::function<void(std::int64_t)>;
  using FriendsCallback = std::function<void(const std::vector<ScoredFBUser>&)>;

  virtual void WarmupCache() = 0;
  // Before the SDK is ready neither callback runs.
  virtual void SetScore(std::int64_t score, Action success, Action failure) = 0;
  virtual void GetMyScore(ScoreCallback success, Action failure) = 0;
  virtual void GetScore(const std::string& user_id, ScoreCallback success, Action failure) = 0;
  // Highest first. A friend without a score is left out.
  virtual void GetScoredFriends(bool include_self, FriendsCallback success, Action failure) = 0;
};

class IFacebookPicturePlugin : public IFacebookApiPlugin {
 public:
  using PictureCallback = std::function<void(const engine::Sprite&)>;

  virtual void WarmupCache(const std::vector<std::string>& user_ids) = 0;
  virtual void GetMyPicture(PictureCallback success, Action failure) = 0;
  virtual void GetPicture(const std::string& user_id, PictureCallback success, Action failure) = 0;
};

}  // namespace duovex::contracts
