#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/tree_serializer.h"

namespace duovex::base::json {

// Json's counterpart for trees too large to write within one frame.
class JsonCoroutine {
 public:
  // Writes a tree in slices of about 5 ms. It keeps the tree itself, so nothing can change it
  // midway.
  class Serializer {
   public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Without a builder it writes into one of its own.
    explicit Serializer(Value value, std::string* builder = nullptr,
                        Clock clock = std::chrono::steady_clock::now);
    Serializer(const Serializer&) = delete;

    // Writes one slice, and says whether another is needed.
    bool Serialize();
    const std::string& Builder() const { return builder_; }

    // Counts until the first slice.
    bool make_human_readable = false;

   private:
    Value value_;
    std::string own_builder_;
    std::string& builder_;
    Clock clock_;
    std::optional<TreeSerializer> steps_;
  };

  // As Json::Deserialize, so that it reads whatever either serializer writes.
  static Value Deserialize(std::string_view json);
  // Appends the whole tree at once; null appends nothing.
  static void Serialize(Value value, std::string& builder);
};

}  // namespace duovex::base::json
