/*
 * Fills a keyed store with the objects that a supplier hands over, each under the key it reports
 * for itself. Init does this anew at every call, dropping what the store held before.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/factory/abstract_factory.h"

namespace duovex::framework {

class ISingletonInstance {
 public:
  virtual ~ISingletonInstance() = default;

  virtual std::string GetSingletonKey() const = 0;
};

template <class T>
class IFactoryInitializer {
 public:
  virtual ~IFactoryInitializer() = default;

  virtual void Init() = 0;
  virtual std::vector<std::shared_ptr<T>> GetAllData() = 0;
};

// A factory that Init fills with the named objects of a supplier. Initialising the supplier is its
// owner's job.
class SingletonFactory : public AbstractFactory<std::string, std::shared_ptr<ISingletonInstance>> {
 public:
  explicit SingletonFactory(std::unique_ptr<IFactoryInitializer<ISingletonInstance>> initializer)
      : initializer_(std::move(initializer)) {}

  void Init(bool prevent_value_override = false) override {
    // Has to come first: it creates the store, and Add does nothing without one. The flag also
    // settles duplicates within the supplier's list: of two objects with the same key, true keeps
    // the first and false the second.
    AbstractFactory::Init(prevent_value_override);
    for (const auto& instance : initializer_->GetAllData())
      Add(instance->GetSingletonKey(), instance);
  }

 private:
  // Must not be null, as Init uses it unchecked.
  std::unique_ptr<IFactoryInitializer<ISingletonInstance>> initializer_;
};

}  // namespace duovex::framework
