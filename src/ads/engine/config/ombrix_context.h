#pragma once

#include <optional>
#include <utility>

#include "ads/engine/bridge/native_handle.h"
#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/config/user_context.h"
#include "ads/engine/utils.h"

// The contexts that the native runner starts with. Each has a native twin, which its copies share.
namespace duovex::ads::engine {

// Free attributes for the SDK's experiments.
class TAUQContext {
 public:
  const NativeHandle& Handle() const { return handle_; }

  void AddAttribute(const Text& key, const Text& value) {
    NativeInterface::AddAttributeTAUQContext(handle_, key, value);
  }
  void RemoveAttribute(const Text& key) {
    NativeInterface::RemoveAttributeTAUQContext(handle_, key);
  }
  bool KeyExists(const Text& key) const {
    return NativeInterface::KeyExistsTAUQContext(handle_, key);
  }

 private:
  NativeHandle handle_ = NativeInterface::CreateTAUQContext();
};

// The ad exchange's configuration.
class PlumoContext {
 public:
  PlumoContext(const Text& app_bundle, const Text& config)
      : handle_(NativeInterface::CreatePlumoContext(app_bundle, config)) {}

  const NativeHandle& Handle() const { return handle_; }

 private:
  NativeHandle handle_;
};

// The bundle of the three. What is written to User() later still reaches the native bundle.
class OmbrixContext {
 public:
  explicit OmbrixContext(std::optional<UserContext> user = {},
                         std::optional<PlumoContext> plumo = {},
                         std::optional<TAUQContext> tauq = {})
      : user_(user ? std::move(*user) : UserContext()),
        plumo_(std::move(plumo)),
        tauq_(std::move(tauq)),
        handle_(NativeInterface::CreateOmbrixContext(user_.Handle(), HandleOf(plumo_),
                                                     HandleOf(tauq_))) {}

  const NativeHandle& Handle() const { return handle_; }
  UserContext& User() { return user_; }
  const std::optional<PlumoContext>& Plumo() const { return plumo_; }
  const std::optional<TAUQContext>& TAUQ() const { return tauq_; }

 private:
  template <class Context>
  static NativeHandle HandleOf(const std::optional<Context>& context) {
    return context ? context->Handle() : NativeHandle::Zero();
  }

  UserContext user_;
  std::optional<PlumoContext> plumo_;
  std::optional<TAUQContext> tauq_;
  NativeHandle handle_;
};

}  // namespace duovex::ads::engine
