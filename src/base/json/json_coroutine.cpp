/*
 * Spreads the writing of a tree over several calls by running a TreeSerializer against a deadline.
 */
#include "base/json/json_coroutine.h"

#include "base/json/tree_parser.h"

namespace duovex::base::json {

JsonCoroutine::Serializer::Serializer(Value value, std::string* builder, Clock clock)
    : value_(std::move(value)),
      builder_(builder ? *builder : own_builder_),
      clock_(std::move(clock)) {}

bool JsonCoroutine::Serializer::Serialize() {
  // Made here and not in the constructor, so that the caller can still set make_human_readable.
  if (!steps_) steps_.emplace(value_, builder_, make_human_readable);
  const auto deadline = clock_() + std::chrono::milliseconds(5);
  while (steps_->Step()) {
    // Checked after a step, so even a late slice makes progress.
    if (clock_() > deadline) return true;
  }
  return false;
}

Value JsonCoroutine::Deserialize(std::string_view json) { return ParseTree(json); }

void JsonCoroutine::Serialize(Value value, std::string& builder) {
  if (value.IsNull()) return;
  for (Serializer serializer(std::move(value), &builder); serializer.Serialize();) {
  }
}

}  // namespace duovex::base::json
