#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace duovex::engine {

class Text;

// One line of editable text. AddInputField builds its parts.
class InputField : public Selectable {
 public:
  InputField(Text& label, Text& placeholder, Object& caret);

  const std::string& Value() const { return value_; }
  // Does not raise on_changed.
  void SetValue(const std::string& value);
  Text& Placeholder() const;

  void OnText(const std::string& text) override;
  void OnKey(Key key) override;

  // In characters.
  int character_limit = 256;
  support::Signal<const std::string&> on_changed;
  // On Enter, and when the field loses the selection.
  support::Signal<const std::string&> on_end_edit;

 protected:
  void Update() override;

 private:
  void Edit(std::size_t from, std::size_t to, const std::string& replacement);
  void MoveCursor(std::size_t cursor);

  Handle<Text> label_;
  Handle<Text> placeholder_;
  Handle<Object> caret_;
  std::string value_;
  std::size_t cursor_ = 0;
};

}  // namespace duovex::engine
