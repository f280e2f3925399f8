#pragma once

#include <memory>
#include <utility>

namespace duovex::support {

// Lets a callback find out whether its owner still exists. The owner keeps a Lifetime as a member
// and wraps whatever is called later: `http.Get(url, lifetime_.Guard([this](auto reply) {...}))`.
class Lifetime {
 public:
  using Token = std::weak_ptr<const void>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  Token Watch() const { return alive_; }

  // Returns a callable that does nothing once this lifetime has ended or been renewed.
  template <class Function>
  auto Guard(Function function) const {
    return [token = Watch(), function = std::move(function)](auto&&... args) mutable -> void {
      if (!token.expired()) function(std::forward<decltype(args)>(args)...);
    };
  }

  // Voids the callbacks guarded so far; later ones work.
  void Renew() { alive_ = std::make_shared<char>(); }

  // Voids all callbacks, those guarded later too.
  void End() { alive_.reset(); }
  bool Ended() const { return !alive_; }

 private:
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace duovex::support
