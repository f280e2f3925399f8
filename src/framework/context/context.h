#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/util/any_value.h"
#include "framework/util/key_value_container.h"

namespace duovex::framework {

// The start-up settings: named contexts of keys and values, written before the services start and
// read by each as it wakes. A missing context or key is never an error here. Main thread only.
class Context {
 public:
  static Context& GetInstance();
  // Forgets every context.
  static void Destroy();

  // An existing context keeps its data unless `force_override` is set. An empty name throws.
  void CreateContext(std::string_view context_key, bool force_override = false);
  bool HasContext(std::string_view context_key) const;

  // A null value when the context or the key is missing.
  AnyValue GetData(std::string_view context_key, std::string_view data_key) const;

  // False only for an empty name or a missing context; keeping an old value still counts as true.
  bool PutData(std::string_view context_key, std::string_view data_key, AnyValue value,
               bool update_if_exists = false);
  void RemoveData(std::string_view context_key, std::string_view data_key);
  bool ContainsData(std::string_view context_key, std::string_view data_key) const;

 private:
  std::map<std::string, KeyValueContainer<std::string, AnyValue>, std::less<>> contexts_;
};

}  // namespace duovex::framework
