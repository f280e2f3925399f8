#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/widgets.h"

namespace duovex::consent {

// What a label says: a phrase key, or a function for a text that depends on more than the language.
class Caption {
 public:
  Caption(const char* phrase_key);
  template <std::invocable Function>
  Caption(Function text) : text_(std::move(text)) {}

  std::string operator()() const { return text_(); }

 private:
  std::function<std::string()> text_;
};

// Builds a dialog's card as a column of rows, from the top, and keeps its texts translated. The
// card is as tall as its rows, and a row is as tall as its text.
class DialogCard {
 public:
  using Action = std::function<void()>;

  enum class Tone { Primary, Secondary, Danger };

  struct ButtonSpec {
    std::string name;
    Caption caption;
    Tone tone;
    Action on_click;
  };

  static constexpr float kRowWidth = 840;
  static constexpr float kControlHeight = 130;

  explicit DialogCard(engine::Object& card);

  void Retranslate();

  engine::Object& AddRow(std::string name, float height);
  void AddLogo();
  engine::Image& AddBadge(std::string_view icon, engine::Color color = engine::palette::kAccent);
  static void SetBadge(engine::Image& badge, std::string_view icon);
  // Texts may hold markup and links. An empty one takes no room.
  void AddTitle(Caption caption);
  engine::Text& AddText(std::string name, Caption caption, engine::TextStyle style = {.size = 44},
                        engine::Color color = engine::palette::kMutedInk);
  // A line that holds nothing but a link, tall enough to be tapped.
  void AddLink(std::string name, Caption caption);
  // Side by side in one row.
  engine::Object& AddButtons(std::string row_name, std::vector<ButtonSpec> buttons);
  void AddCloseButton(Action on_click);

  // For a dialog that places things itself.
  engine::Button& PlaceButton(engine::Object& parent, const engine::Placement& placement,
                              ButtonSpec spec);
  static void PlaceLogo(engine::Object& parent, const engine::Placement& placement);
  void Bind(engine::Text& label, Caption caption);

 private:
  engine::Object& card_;
  std::vector<std::pair<engine::Text*, Caption>> labels_;
  std::vector<engine::Text*> optional_rows_;
};

}  // namespace duovex::consent
