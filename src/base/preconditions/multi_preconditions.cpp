/*
 * Counts each failed check and adds its shortened message to one text; past the first 16 failures
 * only their number is kept.
 */
#include "base/preconditions/multi_preconditions.h"

#include "support/unicode.h"

namespace duovex::base::preconditions {
namespace {

constexpr unsigned kMaxNumberMessages = 16;
constexpr std::size_t kMaxErrorMessageLength = 8192;

std::string Shortened(const std::string& message) {
  const std::u16string units = support::ToUtf16(message);
  if (units.size() <= kMaxErrorMessageLength) return message;
  // The limit is in UTF-16 units: 8189 units and the three dots make 8192.
  return support::ToUtf8(units.substr(0, kMaxErrorMessageLength - 3)) + "...";
}

}  // namespace

PreconditionsResult MultiPreconditions::Collect(PreconditionsResult result) {
  // A passed check stops at the first operand and is not counted. Failures past the 16th raise the
  // count but add no text.
  if (!result && ++fail_count_ <= kMaxNumberMessages) {
    messages_ += (fail_count_ > 1 ? ";\n" : "") + Shortened(*result.error_message);
  }
  return result;
}

std::string MultiPreconditions::ErrorMessage() const {
  if (fail_count_ <= kMaxNumberMessages) return messages_;
  // After 18 failures the text ends with "2 additional error messages not included".
  return messages_ + "\n" + std::to_string(fail_count_ - kMaxNumberMessages) +
         " additional error messages not included";
}

PreconditionsResult MultiPreconditions::AsPreconditionsResult() const {
  return IsSuccessful() ? PreconditionsResult() : PreconditionsResult{ErrorMessage()};
}

}  // namespace duovex::base::preconditions
