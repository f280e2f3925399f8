#pragma once

#include <optional>
#include <utility>

#include "framework/util/key_value_container.h"

namespace duovex::framework {

class IFactory {
 public:
  virtual ~IFactory() = default;

  // Starts from an empty store. With the flag the first value of a key wins, without it the last.
  virtual void Init(bool prevent_value_override = false) = 0;
  virtual bool Destroy() = 0;
  virtual bool IsInitialized() const = 0;
};

// Objects by key. Until Init it stores nothing and finds nothing.
template <class Key, class Value>
class AbstractFactory : public IFactory {
 public:
  void Init(bool prevent_value_override = false) override {
    objects_.emplace();
    prevent_value_override_ = prevent_value_override;
  }
  // The objects stay.
  bool Destroy() override { return true; }
  bool IsInitialized() const override { return objects_.has_value(); }

  void Add(const Key& key, Value value) {
    if (objects_) objects_->Put(key, std::move(value), !prevent_value_override_);
  }
  Value Get(const Key& key) const { return objects_ ? objects_->Get(key) : Value(); }
  void Remove(const Key& key) {
    if (objects_) objects_->Remove(key);
  }
  bool Contains(const Key& key) const { return objects_ && objects_->Contains(key); }
  int Count() const { return objects_ ? objects_->Count() : 0; }

 protected:
  AbstractFactory() = default;

 private:
  std::optional<KeyValueContainer<Key, Value>> objects_;
  bool prevent_value_override_ = false;
};

}  // namespace duovex::framework
