/*
 * Builds a consent dialog's card from rows of text, badges and buttons under one vertical layout.
 * Adding a text or a button leaves its label blank and files the label with its caption in a
 * shared list, which Retranslate walks to fill in texts and fonts. So Retranslate has to run once
 * the card is built, and again when the language or anything a caption reads has changed. The list
 * holds plain pointers, so the labels must still exist whenever it runs.
 */
#include "consent/ui/dialog_card.h"

#include <fmt/format.h>

#include "consent/texts/translator.h"
#include "consent/ui/text_click_handler.h"
#include "engine/io/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "support/text.h"

namespace duovex::consent {
namespace {

namespace palette = engine::palette;
using engine::Centered;

// The card's width less its padding on both sides has to match kRowWidth: 960 - 2 * 60 = 840.
constexpr float kCardWidth = 960;
constexpr float kRowGap = 32;
constexpr float kCardPadding = 60;
constexpr float kButtonGap = 24;

// A publisher's build may put its own logo on the dialogs.
constexpr char kPublisherLogo[] = "consent/GDPRAssets/logo.svg";
constexpr char kGameLogo[] = "art/logo_row.svg";

// The grey and the blue that the texts ask for are too pale to read on the card.
std::string WithLegibleColors(std::string_view markup) {
  const auto tag = [](engine::Color color) { return fmt::format("<color={}>", color.ToHex()); };
  return support::ReplaceAll(
      support::ReplaceAll(markup, "<color=#91959D>", tag(palette::kMutedInk)), "<color=#1078FC>",
      tag(palette::kAccent));
}

engine::Sprite Icon(std::string_view name) {
  return engine::Sprite::Load(fmt::format("icons/{}.svg", name));
}

}  // namespace

// Keeps the pointer, not a copy, so the key must outlive the caption, as a string literal does.
// The phrase is looked up on each call, so the caption follows a change of language.
Caption::Caption(const char* phrase_key)
    : text_([phrase_key] { return Translator::Instance().GetPhrase(phrase_key); }) {}

DialogCard::DialogCard(engine::Object& card) : card_(card) {
  engine::Place(card, Centered({kCardWidth, 0}));
  auto& face = card.Add<engine::Image>();
  face.color = palette::kCard;
  face.corner_radius = palette::kCardRadius;
  card.Add<engine::StackLayout>(engine::StackLayout::Direction::Vertical, kRowGap, kCardPadding);
}

void DialogCard::Retranslate() {
  Translator& translator = Translator::Instance();
  const auto font = translator.NeedsCustomFont() ? translator.GetCustomFontAsset() : std::nullopt;
  for (const auto& [label, caption] : labels_) {
    label->text = WithLegibleColors(caption());
    // Set even without a custom font, or a label would keep the one from the previous language.
    label->font_family = font.value_or("");
  }
  // Runs after the texts are set, since it judges each row by its new text. A hidden row comes
  // back once its text is no longer empty.
  for (engine::Text* row : optional_rows_) row->Owner().SetActive(!row->text.empty());
}

engine::Object& DialogCard::AddRow(std::string name, float height) {
  return engine::AddNode(card_, std::move(name), Centered({kRowWidth, height}));
}

void DialogCard::AddLogo() { PlaceLogo(AddRow("Header", 130), Centered({616, 100})); }

void DialogCard::PlaceLogo(engine::Object& parent, const engine::Placement& placement) {
  const char* path = engine::Resources::Exists(kPublisherLogo) ? kPublisherLogo : kGameLogo;
  engine::AddIcon(parent, "Logo", placement, engine::Sprite::Load(path));
}

// Returns the icon rather than the disc behind it, so that the caller can hand it to SetBadge
// later.
engine::Image& DialogCard::AddBadge(std::string_view icon, engine::Color color) {
  auto& disc = engine::AddShape(card_, "Badge", Centered({140, 140}), color.WithAlpha(0.14f), 70);
  return engine::AddIcon(disc.Owner(), "Icon", Centered({84, 84}), Icon(icon), color);
}

void DialogCard::SetBadge(engine::Image& badge, std::string_view icon) {
  badge.sprite = Icon(icon);
}

void DialogCard::AddTitle(Caption caption) {
  auto& title = AddText("Title", std::move(caption), {.size = 60, .bold = true}, palette::kInk);
  optional_rows_.push_back(&title);
}

engine::Text& DialogCard::AddText(std::string name, Caption caption, engine::TextStyle style,
                                  engine::Color color) {
  // Forced on whatever style the caller passes, because captions may hold colour and link tags.
  style.rich = true;
  auto& label = engine::AddText(card_, std::move(name), Centered({kRowWidth, 0}), "", style, color);
  label.fit_height = true;
  label.raycast_target = true;
  label.Owner().Add<TextClickHandler>();
  Bind(label, std::move(caption));
  return label;
}

void DialogCard::AddLink(std::string name, Caption caption) {
  auto& label = AddText(std::move(name), std::move(caption), {.size = 40}, palette::kAccent);
  // Undoes the fit that AddText turned on, which would otherwise set the height from the text.
  label.fit_height = false;
  label.Owner().SetSize({kRowWidth, 64});
}

engine::Object& DialogCard::AddButtons(std::string row_name, std::vector<ButtonSpec> buttons) {
  engine::Object& row = AddRow(std::move(row_name), kControlHeight + kButtonGap);
  // Adding one gap to the row width makes up for the gap after the last button. Two buttons get a
  // pitch of (840 + 24) / 2 = 432 and a width of 408, so the second runs from 432 to 840.
  const float pitch = (kRowWidth + kButtonGap) / static_cast<float>(buttons.size());
  float left = 0;
  for (ButtonSpec& button : buttons) {
    PlaceButton(row,
                engine::At(engine::kBottomLeft, {left, 0}, {pitch - kButtonGap, kControlHeight}),
                std::move(button));
    left += pitch;
  }
  return row;
}

engine::Button& DialogCard::PlaceButton(engine::Object& parent, const engine::Placement& placement,
                                        ButtonSpec spec) {
  const bool quiet = spec.tone == Tone::Secondary;
  const engine::Color face = quiet                       ? palette::kField
                             : spec.tone == Tone::Danger ? palette::kDanger
                                                         : palette::kAccent;
  auto& button = engine::AddTextButton(parent, std::move(spec.name), placement, "", face,
                                       quiet ? palette::kInk : palette::kOnAccent);
  button.Label().style.size = 42;
  button.on_click.connect(std::move(spec.on_click));
  Bind(button.Label(), std::move(spec.caption));
  return button;
}

void DialogCard::AddCloseButton(Action on_click) {
  auto& button =
      engine::AddButton(card_, "CloseButton", engine::At(engine::kTopRight, {-12, -12}, {120, 120}),
                        palette::kCard, 60);
  // Keeps the stack from treating the button as one more row, so it stays in the corner.
  button.Owner().Add<engine::IgnoreLayout>();
  engine::AddIcon(button.Owner(), "Icon", Centered({64, 64}), Icon("close"), palette::kMutedInk);
  button.on_click.connect(std::move(on_click));
}

void DialogCard::Bind(engine::Text& label, Caption caption) {
  labels_.emplace_back(&label, std::move(caption));
}

}  // namespace duovex::consent
