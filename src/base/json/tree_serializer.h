#pragma once

#include <string>
#include <vector>

#include "base/json/value.h"

namespace duovex::base::json {

// The serializer behind Json and JsonCoroutine. It can stop after any member or element. The tree
// and the builder must outlive it.
class TreeSerializer {
 public:
  TreeSerializer(const Value& root, std::string& builder, bool human_readable);

  // Writes the next member or element, or closes a container. False when all is written.
  bool Step();

 private:
  struct OpenContainer {
    const Value* value;
    std::size_t next = 0;
  };

  void Begin(const Value& value);
  void StepMap(const Map& map, std::size_t index);
  void StepList(const List& list, std::size_t index);
  void WriteString(const std::string& text);

  const Value* root_;
  std::string& builder_;
  bool human_readable_;
  std::vector<OpenContainer> open_;
  // Only objects are indented.
  std::size_t depth_ = 0;
};

}  // namespace duovex::base::json
