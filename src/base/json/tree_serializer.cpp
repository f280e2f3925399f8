#include "base/json/tree_serializer.h"

#include "base/json/characters.h"
#include "support/format.h"

namespace duovex::base::json {

TreeSerializer::TreeSerializer(const Value& root, std::string& builder, bool human_readable)
    : root_(&root), builder_(builder), human_readable_(human_readable) {}

bool TreeSerializer::Step() {
  if (root_) {
    Begin(*std::exchange(root_, nullptr));
  } else if (!open_.empty()) {
    const Value& container = *open_.back().value;
    const std::size_t index = open_.back().next++;
    if (const Map* map = container.As<Map>()) {
      StepMap(*map, index);
    } else {
      StepList(*container.As<List>(), index);
    }
  }
  return !open_.empty();
}

void TreeSerializer::Begin(const Value& value) {
  std::visit(
      [&]<class T>(const T& content) {
        if constexpr (std::same_as<T, Map>) {
          builder_ += human_readable_ ? "{\n" : "{";
          ++depth_;
          open_.push_back({&value});
        } else if constexpr (std::same_as<T, List>) {
          builder_ += '[';
          open_.push_back({&value});
        } else if constexpr (std::same_as<T, std::string>) {
          WriteString(content);
        } else if constexpr (std::same_as<T, bool>) {
          builder_ += content ? "true" : "false";
        } else {
          builder_ += value.IsNull() ? "null" : support::ToText(content);
        }
      },
      value.Content());
}

void TreeSerializer::StepMap(const Map& map, std::size_t index) {
  if (index == map.size()) {
    --depth_;
    if (human_readable_) builder_ += '\n' + std::string(depth_, '\t');
    builder_ += '}';
    return open_.pop_back();
  }
  if (index > 0) builder_ += human_readable_ ? ",\n" : ",";
  if (human_readable_) builder_.append(depth_, '\t');
  const auto& [key, value] = map.begin()[index];
  WriteString(key);
  builder_ += human_readable_ ? " : " : ":";
  Begin(value);
}

void TreeSerializer::StepList(const List& list, std::size_t index) {
  if (index == list.size()) {
    builder_ += ']';
    return open_.pop_back();
  }
  if (index > 0) builder_ += ',';
  Begin(list[index]);
}

// Escapes everything that is not printable ASCII, in lower case.
void TreeSerializer::WriteString(const std::string& text) {
  builder_ += '"';
  for (const char16_t unit : support::ToUtf16(text)) {
    if (const auto letter = EscapeLetter(unit)) {
      builder_ += {'\\', static_cast<char>(*letter)};
    } else if (unit >= 32 && unit <= 126) {
      builder_ += static_cast<char>(unit);
    } else {
      builder_ += support::Format("\\u{0:x4}", int{unit});
    }
  }
  builder_ += '"';
}

}  // namespace duovex::base::json
