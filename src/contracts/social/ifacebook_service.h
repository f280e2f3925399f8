#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/social/facebook_types.h"
#include "framework/services/iservice.h"
#include "support/json.h"
#include "support/signal.h"

namespace duovex::contracts {

class IFacebookPicturePlugin;
class IFacebookScorePlugin;

struct FacebookAppRequest {
  std::string message;
  std::optional<std::vector<std::string>> friend_ids;
  std::optional<support::JsonValue> payload;
  std::optional<std::vector<std::string>> filters;
  std::optional<std::vector<std::string>> exclude_ids;
};

// The player's Facebook log-in, profile and friends. Every event names its sender first, and any
// callback may be empty.
class IFacebook {
 public:
  template <class... Args>
  using Event = support::Signal<IFacebook&, const Args&...>;
  using Action = std::function<void()>;

  virtual ~IFacebook() = default;

  virtual Event<FacebookLoginEventArgs>& OnLoggedIn() = 0;
  virtual Event<FacebookLoginErrorEventArgs>& OnLoginFailed() = 0;
  virtual Event<>& OnSelfLoad() = 0;
  virtual Event<FacebookErrorEventArgs>& OnSelfLoadFailed() = 0;
  virtual Event<>& OnFriendsLoad() = 0;
  virtual Event<FacebookErrorEventArgs>& OnFriendsLoadFailed() = 0;
  virtual Event<>& OnLoggedOut() = 0;
  virtual Event<>& OnScoreUpdate() = 0;
  virtual Event<>& OnInitComplete() = 0;

  // Starts the SDK. A player who was bound on an earlier run is logged in again.
  virtual void Initialize() = 0;
  // Before the SDK is ready this only starts it, and neither callback runs.
  virtual void Login(Action success = {}, std::function<void(LoginFailureReason)> failure = {}) = 0;
  // The profile and the friends stay as they were loaded.
  virtual void Logout(Action success = {}, Action failure = {}) = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual bool IsLimitedLoginActive() const = 0;
  virtual bool IsBound() const = 0;

  // Each gives nothing until it has been loaded.
  virtual std::optional<FBUser> GetMe() const = 0;
  virtual std::optional<FBUser> GetFriend(const std::string& facebook_user_id) const = 0;
  virtual std::optional<std::vector<FBUser>> GetFriends() const = 0;

  // Raises OnScoreUpdate.
  virtual void UpdateFBScore() = 0;

  virtual std::optional<std::string> GetCurrentAccessToken() const = 0;
  virtual std::shared_ptr<const IFacebookToken> GetCurrentToken() const = 0;
  virtual std::optional<std::string> GetUserId() const = 0;

  // Loads the profile again, and then the friends.
  virtual void RefreshFriends() = 0;
  // `on_complete` receives the recipients' ids.
  virtual void SendAppRequest(const FacebookAppRequest& request,
                              std::function<void(const std::vector<std::string>&)> on_complete,
                              Action on_fail) = 0;
};

class IFacebookScores {
 public:
  virtual ~IFacebookScores() = default;
  virtual IFacebookScorePlugin& Score() = 0;
};

class IFacebookPictures {
 public:
  virtual ~IFacebookPictures() = default;
  virtual IFacebookPicturePlugin& Picture() = 0;
};

class IFacebookService : public virtual framework::IService,
                         public IFacebook,
                         public IFacebookScores,
                         public IFacebookPictures {
 public:
  static constexpr std::string_view kTypeName = "IFacebookService";
};

}  // namespace duovex::contracts
