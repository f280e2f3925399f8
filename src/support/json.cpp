#include "support/json.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "support/position_index.h"
#include "support/seeded_hash.h"
#include "support/text.h"

namespace duovex::support {
namespace {

// Copying and writing a tree recurse, so a hostile reply could otherwise overflow the stack.
constexpr std::size_t kMaxDepth = 128;

// Throws for a text nested too deeply. The syntax is left to the parser.
void CheckDepth(std::string_view text) {
  std::size_t depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxDepth) throw std::length_error("the JSON is nested too deeply");
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
}

// Builds the tree as the library's own parser does, a repeated key keeping its first place and
// its last value, but finds the members of a wide object through an index instead of comparing
// each new key with all before it.
class TreeBuilder {
 public:
  using Members = JsonValue::object_t::Container;

  explicit TreeBuilder(JsonValue& root) : root_(root) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool flag) { return Put(flag); }
  bool number_integer(JsonValue::number_integer_t number) { return Put(number); }
  bool number_unsigned(JsonValue::number_unsigned_t number) { return Put(number); }
  bool number_float(JsonValue::number_float_t number, const std::string&) { return Put(number); }
  bool string(std::string& text) { return Put(std::move(text)); }
  bool binary(JsonValue::binary_t& bytes) { return Put(JsonValue::binary(std::move(bytes))); }

  bool start_object(std::size_t) { return Open(JsonValue::object()); }
  bool start_array(std::size_t) { return Open(JsonValue::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& key);

  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& failure) {
    throw failure;
  }

 private:
  struct Container {
    JsonValue* node;
    JsonValue::array_t* array;    // Null for an object.
    JsonValue* member = nullptr;  // Of an object, where the next value goes.
    std::unique_ptr<PositionIndex> index;
  };
  static constexpr std::size_t kIndexedFrom = 16;

  template <class V>
  bool Put(V&& value) {
    Place(std::forward<V>(value));
    return true;
  }
  template <class V>
  JsonValue* Place(V&& value) {
    if (open_.empty()) return &(root_ = JsonValue(std::forward<V>(value)));
    Container& parent = open_.back();
    if (parent.array) return &parent.array->emplace_back(std::forward<V>(value));
    return &(*parent.member = JsonValue(std::forward<V>(value)));
  }
  bool Open(JsonValue container) {
    JsonValue* node = Place(std::move(container));
    open_.push_back({node, node->is_array() ? &node->get_ref<JsonValue::array_t&>() : nullptr});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  JsonValue& root_;
  std::vector<Container> open_;
};

bool TreeBuilder::key(std::string& key) {
  Container& object = open_.back();
  auto& members = static_cast<Members&>(object.node->get_ref<JsonValue::object_t&>());
  if (!object.index && members.size() + 1 >= kIndexedFrom) {
    object.index = std::make_unique<PositionIndex>();
    object.index->Reserve(members.size());
    for (const auto& member : members) object.index->Add(SeededHash(member.first));
  }
  const std::uint64_t hash = object.index ? SeededHash(key) : 0;
  const auto matches = [&](std::size_t at) { return members[at].first == key; };
  std::size_t found = PositionIndex::kNone;
  if (object.index) {
    found = object.index->Find(hash, matches);
  } else {
    for (std::size_t at = 0; at < members.size() && found == PositionIndex::kNone; ++at)
      if (matches(at)) found = at;
  }
  if (found != PositionIndex::kNone) {
    object.member = &members[found].second;
    return true;
  }
  if (object.index) object.index->Reserve(members.size() + 1);
  object.member = &members.emplace_back(std::move(key), nullptr).second;
  if (object.index) object.index->Add(hash);
  return true;
}

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
  try {
    CheckDepth(text);
    JsonValue tree;
    TreeBuilder builder(tree);
    JsonValue::sax_parse(text, &builder);
    return tree;
  } catch (const std::exception& failure) {
    // The parser's text quotes the whole token it stopped at, which a reply makes as long as it
    // likes.
    if (error) *error = Excerpt(failure.what());
    return std::nullopt;
  }
}

std::string DumpJson(const JsonValue& value, int indent) {
  return value.dump(indent, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace duovex::support
