#pragma once

#include "ads/engine/bridge/native_handle.h"
#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/utils.h"

namespace duovex::ads::engine {

struct TargetingParameter {
  Text key;
  Text value;
};

// Who the player is, for targeting. The values live in a native twin and cannot be read back;
// copies share that twin.
class UserContext {
 public:
  const NativeHandle& Handle() const { return handle_; }

  void SetAppNetworkUserId(const Text& id) { Set(Field::kAppNetworkUserId, id); }
  void SetPlayerId(const Text& id) { Set(Field::kPlayerId, id); }
  void SetTorviId(const Text& id) { Set(Field::kTorviId, id); }
  void SetTorviToken(const Text& token) { Set(Field::kTorviToken, token); }
  void SetFacebookId(const Text& id) { Set(Field::kFacebookId, id); }
  void SetFacebookToken(const Text& token) { Set(Field::kFacebookToken, token); }
  void SetFyxId(const Text& id) { Set(Field::kFyxId, id); }
  void SetFyxToken(const Text& token) { Set(Field::kFyxToken, token); }

  void UserAuthInfo(const Text& sn_id, const Text& sn_nxid, const Text& sn_auth_token) {
    NativeInterface::SetUserAuthInfo(handle_, sn_id, sn_nxid, sn_auth_token);
  }

  void AddCustomTargetingParameter(const TargetingParameter& parameter) {
    NativeInterface::AddCustomTargetingParameter(handle_, parameter.key, parameter.value);
  }
  void RemoveCustomTargetingParameter(const Text& key) {
    NativeInterface::RemoveCustomTargetingParameter(handle_, key);
  }
  void RemoveAllCustomTargetingParameters() {
    NativeInterface::RemoveAllCustomTargetingParameters(handle_);
  }

 private:
  using Field = NativeInterface::UserField;

  void Set(Field field, const Text& value) { NativeInterface::SetUserField(handle_, field, value); }

  NativeHandle handle_ = NativeInterface::CreateUserContext();
};

// A user context for callers that deal in targeting parameters only.
class TargetingContext : public UserContext {
 public:
  void AddTargetingParameter(const TargetingParameter& parameter) {
    AddCustomTargetingParameter(parameter);
  }
  void RemoveTargetingParameter(const Text& key) { RemoveCustomTargetingParameter(key); }
  void RemoveTargetingParameters() { RemoveAllCustomTargetingParameters(); }
};

}  // namespace duovex::ads::engine
