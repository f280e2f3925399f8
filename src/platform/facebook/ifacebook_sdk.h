/*
 * Declares logging in, Graph requests and app requests as one abstract interface, with the plain
 * structs that its calls take and give back. Log-ins, requests and Init report through callbacks,
 * while tokens and the profile are read from getters whose empty optional means that there is
 * none. A log-in callback tells how the attempt went; what it granted is looked up afterwards
 * through those getters.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace duovex::platform {

struct FacebookAccessToken {
  std::string token_string;
  std::string user_id;
  std::vector<std::string> permissions;  // Granted.
};

// What a limited log-in gives instead of an access token.
struct FacebookAuthenticationToken {
  std::string token_string;
  std::string nonce;
};

// The id is a plain string, while each detail is optional, so that a missing one can be told from
// an empty one.
struct FacebookProfile {
  std::string user_id;
  std::optional<std::string> name;
  std::optional<std::string> first_name;
  std::optional<std::string> middle_name;
  std::optional<std::string> last_name;
  std::optional<std::string> email;
  std::optional<std::string> image_url;
};

// No field says success outright: a default result is neither cancelled nor carries an error, so a
// caller has to check both.
struct FacebookLoginResult {
  bool cancelled = false;
  std::optional<std::string> error;
  // There is no such field for an access token, which is read from CurrentAccessToken instead.
  std::optional<FacebookAuthenticationToken> authentication_token;
};

struct FacebookGraphResult {
  std::optional<std::string> error;
  std::string raw_result;
};

struct FacebookAppRequestDialog {
  std::string message;
  // For these optional lists, absent and present but empty are two different states.
  std::optional<std::vector<std::string>> to;
  std::optional<std::vector<std::string>> filters;
  std::optional<std::vector<std::string>> exclude_ids;
  std::optional<std::string> data;
};

struct FacebookAppRequestResult {
  bool cancelled = false;
  std::optional<std::string> error;
  std::vector<std::string> to;
};

// No options lift every restriction; the place counts only with some.
struct FacebookDataProcessing {
  // The lists compare element by element, so {"A", "B"} and {"B", "A"} are unequal.
  bool operator==(const FacebookDataProcessing&) const = default;

  std::vector<std::string> options;
  int country = 0;
  int state = 0;
};

// The Facebook SDK. Each callback runs once, on the main thread, in a later frame.
class IFacebookSdk {
 public:
  using Permissions = std::vector<std::string>;
  using FormFields = std::vector<std::pair<std::string, std::string>>;
  using OnLogin = std::function<void(const FacebookLoginResult&)>;
  using OnGraph = std::function<void(const FacebookGraphResult&)>;
  using OnAppRequest = std::function<void(const std::optional<FacebookAppRequestResult>&)>;

  virtual ~IFacebookSdk() = default;

  virtual std::string AppId() const = 0;
  // Ends in a slash.
  virtual std::string GraphUrl() const = 0;

  virtual void Init(std::function<void()> on_complete) = 0;
  virtual bool IsInitialized() const = 0;
  // The desktop class counts either kind of token, so true does not promise that
  // CurrentAccessToken has a value.
  virtual bool IsLoggedIn() const = 0;

  virtual void LogInWithReadPermissions(const Permissions& permissions, OnLogin done) = 0;
  virtual void LogInWithPublishPermissions(const Permissions& permissions, OnLogin done) = 0;
  virtual void LogInLimited(const Permissions& permissions, const std::string& nonce,
                            OnLogin done) = 0;
  // May throw.
  virtual void LogOut() = 0;

  virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
  virtual std::optional<FacebookAuthenticationToken> CurrentAuthenticationToken() const = 0;
  virtual std::optional<FacebookProfile> CurrentProfile() const = 0;

  // The path, with its query, may begin with a slash or not.
  virtual void GraphGet(const std::string& path, OnGraph done) = 0;
  // The fields are a list of pairs, so they keep their order and a name may come twice.
  virtual void GraphPost(const std::string& path, const FormFields& fields, OnGraph done) = 0;

  // The callback's result is optional, so it has to be tested before its fields are read.
  virtual void AppRequest(const FacebookAppRequestDialog& dialog, OnAppRequest done) = 0;
  virtual void SetDataProcessingOptions(const FacebookDataProcessing& options) = 0;
};

}  // namespace duovex::platform
