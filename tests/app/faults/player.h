/*
 * Gives the fault tests a player who goes through consent, plays real moves and can be asked what
 * progress there is. Enter starts the app and answers the dialogs, Play opens a prepared game, and
 * CanPlay proves that the game responds by placing a piece. A test takes a Progress before a fault
 * and compares it with one taken after Relaunch.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "consent/consent_store.h"
#include "contracts/game/game_data_json.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ihigh_score.h"
#include "contracts/services/istar.h"
#include "game/lifecycle/game.h"
#include "tests/support/app/game_harness.h"

namespace duovex::test {

// What no fault may cost the player.
struct Progress {
  // Stays null while there is no board.
  support::JsonValue game;
  std::int64_t high_score = 0;
  int stars = 0;
  bool terms_accepted = false;
  int ad_consent = 0;

  bool operator==(const Progress&) const = default;
  friend void PrintTo(const Progress& p, std::ostream* out) {
    *out << "best " << p.high_score << ", stars " << p.stars << ", terms " << p.terms_accepted
         << ", ads " << p.ad_consent << ", score "
         << (p.game.is_null() ? -1 : p.game.get<game::GameData>().starting_score);
  }
};

// Somebody in Germany, with every real service, who answers the consent dialogs by hand.
class Player : public testing::Test, public GameHarness {
 protected:
  Player() : GameHarness({.locale = "de_DE"}) {}
  void TearDown() override { ExpectNoExceptions(); }

  void ExpectNoExceptions() {
    EXPECT_THAT(Log().Lines(engine::LogType::Exception), testing::IsEmpty());
    EXPECT_FALSE(Log().Contains("Unable to initialize service"));
    // Emptied so that a later check in the same test sees only newer lines.
    Log().Clear();
  }

  // Starts the app, and says whether it asked for consent on the way.
  bool Enter() {
    StartUnasked();
    return AnswerConsent();
  }

  bool AnswerConsent() {
    // Read before stepping, because the services are ready in either case once the loop has ended.
    // The loop taps whichever accept button is showing, so several dialogs in a row are answered
    // too.
    const bool asked = !App().ServicesReady();
    StepUntil([this] {
      if (const auto* accept = Find("AcceptButton")) Tap(*accept);
      return App().ServicesReady();
    });
    Wait(0.5);
    return asked;
  }

  void Relaunch() {
    Kill();
    Launch();
    EXPECT_FALSE(Enter()) << "Consent was asked for again.";
  }

  void Play(const game::GameData& data) {
    // The data is handed over first, since the click is what opens the board with it.
    game::Game::GetInstance()->SetLastBoardGameData(data);
    Click("PlayButton");
  }

  Progress CurrentProgress() {
    Progress now{.high_score = contracts::GameServices::GetHighScore().GetHighScore(),
                 .stars = contracts::GameServices::GetStarService().GetStarCount(),
                 .terms_accepted = Db().GetBool(consent::key::kTermsStatus.name),
                 .ad_consent = Db().GetInt(consent::key::kGdprStatus.name)};
    if (game::Game::CurrentBoard()) now.game = Board().GetGameData();
    return now;
  }

  struct Move {
    int slot, x, y;
  };
  // Tries the slots in order and each piece at every cell, row by row, and returns the first fit.
  // Empty slots are skipped, and nullopt means that no piece in the tray fits.
  std::optional<Move> FindMove() {
    for (int slot = 0; slot < game::kTraySlots; ++slot) {
      if (!PieceIn(slot)) continue;
      Rows rows;
      for (const auto& row : PieceIn(slot)->GetPieceData()) {
        rows.emplace_back();
        for (const game::Type type : row) rows.back() += type == game::Type::Empty ? '.' : '#';
      }
      const auto blocks = CellsOf(rows);
      for (int cell = 0; cell < game::kGridSize * game::kGridSize; ++cell) {
        // On a grid 10 cells wide, cell 23 is x 3, y 2.
        const Move move{slot, cell % game::kGridSize, cell / game::kGridSize};
        if (Board().Grid().Fits(blocks, move.x, move.y)) return move;
      }
    }
    return std::nullopt;
  }

  // Starts a game if none is on screen, and says whether a piece could be placed.
  bool CanPlay() {
    if (!game::Game::CurrentBoard()) Click("PlayButton");
    const auto move = FindMove();
    if (!move) return false;
    // The rows are compared around the drop, so a drop that the game ignores counts as not being
    // able to play.
    const Rows before = BoardRows();
    DropAt(move->slot, move->x, move->y);
    return BoardRows() != before;
  }
};

}  // namespace duovex::test
