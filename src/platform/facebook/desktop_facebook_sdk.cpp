/*
 * Plays logins from a preset account and result, but sends Graph requests over real HTTP. Init,
 * logins and app requests answer through Runtime::Post, not inside the call. A login stores an
 * access token, or an authentication token if it is limited; the access token then signs the Graph
 * requests until LogOut.
 */
#include "platform/facebook/desktop_facebook_sdk.h"

#include <utility>

#include "engine/core/runtime.h"
#include "support/text.h"

namespace duovex::platform {

void DesktopFacebookSdk::Init(std::function<void()> on_complete) {
  engine::Runtime::Post(lifetime_.Guard([this, on_complete = std::move(on_complete)] {
    // Only the first Init restores the login, so a repeated one does not undo a LogOut.
    if (!initialized_ && account && account->logged_in_at_init) GrantAccess({});
    initialized_ = true;
    on_complete();
  }));
}

void DesktopFacebookSdk::LogInWithReadPermissions(const Permissions& permissions, OnLogin done) {
  // No nonce means an ordinary login, which grants an access token.
  LogIn(permissions, std::nullopt, std::move(done));
}

void DesktopFacebookSdk::LogInWithPublishPermissions(const Permissions& permissions, OnLogin done) {
  LogIn(permissions, std::nullopt, std::move(done));
}

void DesktopFacebookSdk::LogInLimited(const Permissions& permissions, const std::string& nonce,
                                      OnLogin done) {
  LogIn(permissions, nonce, std::move(done));
}

void DesktopFacebookSdk::LogIn(Permissions permissions, std::optional<std::string> nonce,
                               OnLogin done) {
  // Copies the arguments, as the caller's references may be gone by then. The account and the
  // preset result are read when this runs, not when the login was asked for.
  engine::Runtime::Post(lifetime_.Guard([=, this] {
    FacebookLoginResult result = login_result.value_or(FacebookLoginResult());
    if (!account && !login_result) result.error = "This computer has no Facebook account.";

    // A preset result decides the outcome, yet a successful one still needs an account to yield a
    // token. Without an account, it is passed on and nothing is stored.
    if (account && !result.cancelled && !result.error) {
      // A limited login leaves any access token as it was.
      if (nonce) {
        authentication_token_ = {account->token, *nonce};
      } else {
        GrantAccess(permissions);
      }
      if (!login_result) result.authentication_token = authentication_token_;
    }
    done(result);
  }));
}

// Needs an account. Replaces the former token, so permissions asked for in earlier logins are not
// carried over. Duplicates stay: an account with {"email"} asked for {"email", "user_friends"}
// ends up with three entries.
void DesktopFacebookSdk::GrantAccess(const Permissions& asked_for) {
  access_token_ = {account->token, account->profile.user_id, account->permissions};
  Permissions& granted = access_token_->permissions;
  granted.insert(granted.end(), asked_for.begin(), asked_for.end());
}

// Leaves the account in place, so a later login can succeed again.
void DesktopFacebookSdk::LogOut() {
  access_token_.reset();
  authentication_token_.reset();
}

std::optional<FacebookProfile> DesktopFacebookSdk::CurrentProfile() const {
  if (!account || !IsLoggedIn()) return std::nullopt;
  return account->profile;
}

void DesktopFacebookSdk::GraphGet(const std::string& path, OnGraph done) {
  SendGraph({}, path, std::move(done));
}

void DesktopFacebookSdk::GraphPost(const std::string& path, const FormFields& fields,
                                   OnGraph done) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) {
    // Encoding both halves keeps a "&" or "=" inside them from being read as a separator: the
    // value "1&2" is sent as "1%262".
    pairs.push_back(support::PercentEncode(name) + "=" + support::PercentEncode(value));
  }
  SendGraph({.method = "POST",
             .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
             .body = support::Join(pairs, "&")},
            path, std::move(done));
}

void DesktopFacebookSdk::SendGraph(engine::HttpRequest request, const std::string& path,
                                   OnGraph done) const {
  // "/me" and "me" lead to the same address, as one leading slash is dropped.
  request.url = GraphUrl() + path.substr(path.starts_with('/') ? 1 : 0);
  request.timeout = 30;
  // A page of friends or scores; pictures come through Http::DownloadPicture.
  request.largest_body = 32 << 10;
  // In a header, the token cannot turn up in an error text that quotes the address.
  if (access_token_) {
    request.headers.emplace_back("Authorization", "Bearer " + access_token_->token_string);
  }
  engine::Http::Send(std::move(request), [done = std::move(done)](engine::HttpResponse response) {
    // The body is passed on even when the request failed, next to the error.
    FacebookGraphResult result{.raw_result = std::move(response.body)};
    if (!response.Ok()) result.error = response.error;
    done(result);
  });
}

void DesktopFacebookSdk::AppRequest(const FacebookAppRequestDialog& /*dialog*/, OnAppRequest done) {
  // The preset result is copied now, so a change made before the callback runs has no effect,
  // unlike with a login.
  engine::Runtime::Post(std::bind_front(std::move(done), app_request_result));
}

}  // namespace duovex::platform
