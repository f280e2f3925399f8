#include "base/json/splice_validator.h"

#include <stdexcept>
#include <utility>

#include "base/json/characters.h"
#include "base/json/value.h"
#include "support/format.h"

namespace duovex::base::json {
namespace {

class Splicer {
 public:
  Splicer(std::string_view json, JsonOutput& output)
      : json_(json), text_(support::ToUtf16(json)), output_(output) {}

  void Run() {
    while (!AtEnd()) CopyToken();
    if (last_ == u',') Fail("Ending comma in serialized JSON string.  String: {0}");
  }

 private:
  bool AtEnd() const { return index_ >= text_.size(); }
  char16_t Unit() const { return text_[index_]; }
  bool AfterValue() const { return IsDigit(last_) || IsOneOf(last_, u"el}\"]"); }

  // The whole text is every message's last argument.
  template <class... Args>
  [[noreturn]] void Fail(std::string_view message, const Args&... args) const {
    throw std::invalid_argument(support::Format(message, args..., json_));
  }

  void Require(bool condition, std::string_view message) const {
    if (!condition) Fail(message, index_);
  }

  [[noreturn]] void FailAtUnit(std::string_view message) const {
    Fail(message, UnitText(Unit()), index_);
  }

  // Surrogates go in pairs, so that they convert.
  void Copy(std::size_t count = 1) {
    if (count == 1 && (Unit() & 0xFC00) == 0xD800) count = 2;
    *output_.sink += support::ToUtf8(std::u16string_view(text_).substr(index_, count));
    Skip(count);
  }

  void Skip(std::size_t count = 1) {
    index_ += count;
    last_ = text_[index_ - 1];
  }

  void CopyToken() {
    const char16_t unit = Unit();
    if (IsBlank(unit)) {
      ++index_;
    } else if (unit == u'"') {
      CopyString();
    } else if (unit == u'-' || IsDigit(unit)) {
      CopyNumber();
    } else if (unit == u',') {
      Require(AfterValue(),
              "Unexpected comma in serialized JSON string at index {0}.  String: {1}");
      Copy();
      output_.BreakLine();
    } else if (unit == u':') {
      Require(
          last_ == u'"' && (output_.groups.empty() || output_.groups.back() == GroupType::Object),
          "Unexpected colon not after a string terminator for an object key at index {0}.  String: "
          "{1}");
      Copy();
    } else if (unit == u'[') {
      Open(GroupType::Array,
           "Unexpected array start in serialized JSON string at index {0}.  String: {1}");
    } else if (unit == u'{') {
      Open(GroupType::Object,
           "Unexpected object start in serialized JSON string at index {0}.  String: {1}");
    } else if (unit == u']') {
      Close(
          GroupType::Array,
          "Serialized JSON string will unexpectedly terminate an array at index {0}.  String: {1}");
    } else if (unit == u'}') {
      Close(GroupType::Object,
            "Serialized JSON string will unexpectedly terminate an object at index {0}.  String: "
            "{1}");
    } else if (IsOneOf(unit, u"tfn")) {
      const std::u16string_view keyword = unit == u't'   ? u"true"
                                          : unit == u'f' ? u"false"
                                                         : u"null";
      Require(text_.compare(index_, keyword.size(), keyword) == 0,
              "Unexpected token in serialized JSON string at index {0}.  String: {1}");
      Copy(keyword.size());
    } else {
      FailAtUnit("Unexpected character '{0}' in serialized JSON string at index {1}.  String: {2}");
    }
  }

  // Pretty output indents every line by its depth, so a depth without bound would make it grow
  // with the square of the text.
  void Open(GroupType group, std::string_view complaint) {
    const bool too_deep =
        output_.pretty_print && std::cmp_greater_equal(output_.groups.size(), kMaxDepth);
    Require(!AfterValue() && !too_deep, complaint);
    output_.Open(group);
    Skip();
  }

  void Close(GroupType group, std::string_view complaint) {
    Require(output_.Pop(group) && !IsOneOf(last_, u":,"), complaint);
    output_.WriteEnd(group);
    Skip();
  }

  // A sign, a decimal point and an exponent each need a digit after them, so that what is copied
  // reads as a number.
  void CopyNumber() {
    if (AfterValue())
      FailAtUnit(
          "Unexpected number start {0} in serialized json string at index {1}.  String: {2}");
    constexpr std::string_view kNoDigit =
        "Serialized JSON string has a number without a digit where one is expected at index {0}.  "
        "String: {1}";
    bool has_exponent = false;
    bool has_decimal = false;
    for (Copy(); !AtEnd() && !IsBlank(Unit()) && !IsOneOf(Unit(), u",]}"); Copy()) {
      if (IsOneOf(Unit(), u"eE")) {
        Require(!std::exchange(has_exponent, true),
                "Serialized JSON string has a number with multiple exponents at index {0}.  "
                "String: {1}");
        Require(IsDigit(last_), kNoDigit);
      } else if (IsOneOf(Unit(), u"+-")) {
        if (IsOneOf(last_, u"eE")) continue;
        FailAtUnit(
            "Serialized json string has {0} not at beginning or immediately after exponent at "
            "index {1}.  String: {2}");
      } else if (Unit() == u'.') {
        Require(!has_exponent && !std::exchange(has_decimal, true),
                "Serialized json string has an unexpected decimal at index {0}.  String: {1}");
        Require(IsDigit(last_), kNoDigit);
      } else if (!IsDigit(Unit())) {
        FailAtUnit("Unexpected character {0} in serialized JSON string at index {1}.  String: {2}");
      }
    }
    Require(IsDigit(last_), kNoDigit);
  }

  void CopyString() {
    Require(!AfterValue(),
            "Unexpected string start in serialized json string at index {0}.  String: {1}");
    for (Copy(); !AtEnd(); Copy()) {
      if (Unit() == u'"') return Copy();
      if (Unit() < 32) {
        Fail("Unescaped control character {0} found in JSON string at index {1}.  String: {2}",
             int{Unit()}, index_);
      }
      if (Unit() != u'\\') continue;
      Copy();
      if (AtEnd()) break;
      CheckEscapeLetter();
    }
    Fail("String unterminated in serialized JSON string.  String: {0}");
  }

  void CheckEscapeLetter() const {
    if (Unescape(Unit())) return;
    if (Unit() != u'u') {
      Fail("Unexpected escape sequence \\{0} in JSON string at index {1}.  String: {2}",
           UnitText(Unit()), index_ - 1);
    }
    Require(index_ + 5 < text_.size(),
            "Unexpected end of string where hex digit is expected in serialized JSON string at "
            "index {0}.  String: {1}");
    for (std::size_t at = index_ + 1; at <= index_ + 4; ++at) {
      if (HexValue(text_[at])) continue;
      Fail(
          "Unexpected character {0} where hex digit expected in serialized JSON string at index "
          "{1}.  String: {2}",
          UnitText(text_[at]), at);
    }
  }

  std::string_view json_;
  std::u16string text_;
  JsonOutput& output_;
  std::size_t index_ = 0;
  // The last unit written.
  char16_t last_ = u' ';
};

}  // namespace

void ValidateAndWriteString(std::string_view json, JsonOutput& output) {
  Splicer(json, output).Run();
}

}  // namespace duovex::base::json
