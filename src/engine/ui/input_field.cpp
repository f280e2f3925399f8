/*
 * Edits a UTF-8 string through a byte cursor that rests on the starts of characters. Typing,
 * pasting and the deleting keys all end in Edit, which changes the value, has MoveCursor refresh
 * label, hint and caret, and raises on_changed last.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/scene/object.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "support/unicode.h"

namespace duovex::engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx: of é, C3 A9, only C3 passes.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::size_t Before(const std::string& text, std::size_t at) {
  while (at > 0 && !StartsCharacter(text[--at])) {
  }
  return at;
}

// After the last character ++at reaches size(), where std::string yields a null byte, which counts
// as a start and ends the loop.
std::size_t After(const std::string& text, std::size_t at) {
  while (at < text.size() && !StartsCharacter(text[++at])) {
  }
  return at;
}

}  // namespace

InputField::InputField(Text& label, Text& placeholder, Object& caret)
    : label_(label), placeholder_(placeholder), caret_(caret) {
  on_select.connect([this] { MoveCursor(value_.size()); });
  on_deselect.connect([this] { on_end_edit.emit(std::string(value_)); });
}

void InputField::SetValue(const std::string& value) {
  value_ = support::ToValidUtf8(value);
  MoveCursor(value_.size());
}

Text& InputField::Placeholder() const { return *placeholder_; }

void InputField::OnText(const std::string& text) {
  std::string typed = support::ToValidUtf8(text);
  // Takes out line breaks and tabs too. As unsigned, the bytes of multi-byte characters are 0x80
  // or more and stay.
  std::erase_if(typed, [](unsigned char c) { return c < ' '; });
  std::size_t end = 0;
  auto room = character_limit - std::ranges::count_if(value_, StartsCharacter);
  // With a limit of 256 and 254 characters present, a paste of five keeps two.
  for (; room > 0 && end < typed.size(); --room) end = After(typed, end);
  Edit(cursor_, cursor_, typed.substr(0, end));
}

void InputField::OnKey(Key key) {
  switch (key) {
    // clang-format off
    case Key::Backspace: return Edit(Before(value_, cursor_), cursor_, "");
    case Key::Delete: return Edit(cursor_, After(value_, cursor_), "");
    case Key::Left: return MoveCursor(Before(value_, cursor_));
    case Key::Right: return MoveCursor(After(value_, cursor_));
    case Key::Home: return MoveCursor(0);
    case Key::End: return MoveCursor(value_.size());
    case Key::Paste: return OnText(Runtime::Clipboard());
    case Key::Enter: return Select(nullptr);
    default: return;
      // clang-format on
  }
}

void InputField::Edit(std::size_t from, std::size_t to, const std::string& replacement) {
  // Backspace at the start and Delete at the end arrive as empty ranges and raise nothing.
  if (!IsInteractable() || (from == to && replacement.empty())) return;
  value_.replace(from, to - from, replacement);
  MoveCursor(from + replacement.size());
  on_changed.emit(std::string(value_));
}

// Also shifts the line sideways as far as is needed to keep the caret in view.
void InputField::MoveCursor(std::size_t cursor) {
  cursor_ = cursor;
  label_->text = value_;
  placeholder_->Owner().SetActive(value_.empty());
  const float x = TextLayout({value_.substr(0, cursor_), label_->style}).Size().x;
  const float shift = std::min(0.f, label_->Owner().Size().x - caret_->Size().x - x);
  label_->Owner().SetAnchoredPosition({shift, 0});
  caret_->SetAnchoredPosition({x + shift, 0});
}

void InputField::Update() { caret_->SetActive(IsSelected()); }

}  // namespace duovex::engine
