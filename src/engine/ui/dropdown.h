#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace duovex::engine {

class Text;

// Shows the chosen option in `caption`, and a list of all when clicked.
class Dropdown : public Selectable {
 public:
  explicit Dropdown(Text& caption);

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  // Does not raise on_changed.
  void SetValue(int index);

  void OnPointerClick() override;

  support::Signal<int> on_changed;

 protected:
  void OnDisable() override;

 private:
  void Choose(int index);
  void Close();

  Handle<Text> caption_;
  Handle<Object> list_;
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace duovex::engine
