/*
 * Builds a card with the best score and the achievements, and destroys it on dismissal.
 * ShowLeaderboardCard makes the root that takes over the input, sizes the card by the number of
 * rows and fills it from top to bottom, with the helpers placing their parts at fixed distances
 * from its upper edge. The card shows the values it was given and does not follow later changes.
 */
#include "platform/play_games/leaderboard_card.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace duovex::platform {
namespace {

using namespace engine;

constexpr int kSortOrder = 500;
constexpr float kCardWidth = 920;
constexpr float kContentWidth = 800;
constexpr float kRowHeight = 96;
// Has to stay below the achievements heading, whose band ends at 470 + 70 = 540.
constexpr float kRowsTop = 560;
// Room under the last row for the Close button, which takes 60 + 130 = 190 of it.
constexpr float kFooterHeight = 230;

// A band across the card, `top` below its upper edge.
Placement Band(float top, float height) { return At(kTop, {0, -top}, {kContentWidth, height}); }

void AddScore(Object& card, std::int64_t best_score) {
  Object& row =
      AddShape(card, "Player", Band(250, 170), palette::kAccent, palette::kControlRadius).Owner();
  AddIcon(row, "Icon", At(kLeft, {40, 0}, {88, 88}), Sprite::Load("icons/trophy.svg"));
  AddText(row, "Name", At(kLeft, {152, 0}, {260, 100}), "Your best",
          {.size = 52, .bold = true, .align = Align::Left}, palette::kOnAccent);
  // The name ends at 152 + 260 = 412 and the score starts at 800 - 44 - 330 = 426, so widening
  // either makes them overlap. Without wrapping, a long score stays on one line.
  AddText(row, "Score", At(kRight, {-44, 0}, {330, 120}), std::to_string(best_score),
          {.size = 80, .bold = true, .align = Align::Right, .wrap = false}, palette::kOnAccent);
}

void AddAchievement(Object& card, int index, const AchievementRow& achievement) {
  // The index counts from 0: the third row has index 2 and starts at 560 + 96 * 2 = 752.
  Object& row = AddNode(card, fmt::format("Achievement{}", index),
                        Band(kRowsTop + kRowHeight * static_cast<float>(index), kRowHeight));
  // A radius of 36 is half the side of 72, which makes the badge a disc. A locked row keeps an
  // empty one, so that the titles stay in line.
  Object& badge = AddShape(row, "Badge", At(kLeft, {}, {72, 72}),
                           achievement.unlocked ? palette::kPositive : palette::kField, 36)
                      .Owner();
  if (achievement.unlocked) {
    AddIcon(badge, "Unlocked", Centered({44, 44}), Sprite::Load("icons/check.svg"));
  }
  // Starts 32 past the badge's 72 and takes the rest of the row, 800 - 104 = 696.
  AddText(row, "Title", At(kLeft, {104, 0}, {kContentWidth - 104, 72}), achievement.title,
          {.size = 46, .bold = achievement.unlocked, .align = Align::Left},
          achievement.unlocked ? palette::kInk : palette::kMutedInk);
}

void AddAchievements(Object& card, const std::vector<AchievementRow>& achievements) {
  AddText(card, "AchievementsTitle", Band(470, 70), "Achievements",
          {.size = 52, .bold = true, .align = Align::Left});
  // Shares the heading's band: one is aligned left and the other right. An empty list reads "0 of
  // 0".
  AddText(card, "AchievementsCount", Band(470, 70),
          fmt::format("{} of {}", std::ranges::count_if(achievements, &AchievementRow::unlocked),
                      achievements.size()),
          {.size = 46, .align = Align::Right}, palette::kMutedInk);
  for (int index = 0; const AchievementRow& achievement : achievements) {
    AddAchievement(card, index++, achievement);
  }
}

}  // namespace

Object& ShowLeaderboardCard(std::int64_t best_score,
                            const std::vector<AchievementRow>& achievements) {
  return Build("LeaderboardCard", nullptr, [&](Object& root) {
    // One handler serves the back action, a click on the backdrop and the Close button. It refers
    // to the root object itself, so it still works after this builder has returned.
    const auto dismiss = [&root] { root.Destroy(); };
    root.Add<Canvas>(kSortOrder);
    root.Add<InputBlocker>().on_back.connect(dismiss);
    AddShape(root, "Backdrop", Stretched(), palette::kBackdrop)
        .Owner()
        .Add<PointerEvents>()
        .on_click.connect(dismiss);

    // Three achievements give 560 + 288 + 230 = 1078, and none give 790. Nothing caps the height
    // or scrolls, so a long list makes a tall card.
    const float height =
        kRowsTop + kRowHeight * static_cast<float>(achievements.size()) + kFooterHeight;
    Object& card =
        AddShape(root, "Card", Centered({kCardWidth, height}), palette::kCard, palette::kCardRadius)
            .Owner();
    AddText(card, "Title", Band(56, 96), "Leaderboard", {.size = 76, .bold = true});
    AddText(card, "Note", Band(152, 60), "Local stand-in: kept on this computer only", {.size = 38},
            palette::kMutedInk);
    AddScore(card, best_score);
    AddAchievements(card, achievements);
    AddTextButton(card, "Close", At(kBottom, {0, 60}, {kContentWidth, 130}), "Close",
                  palette::kField, palette::kInk)
        .on_click.connect(dismiss);
  });
}

}  // namespace duovex::platform
