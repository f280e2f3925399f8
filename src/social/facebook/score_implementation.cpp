/*
 * Posts the player's score and reads scores for one user or for a ranked list of friends. Reads
 * try the cache first and otherwise fetch the scores through FetchScores, which fills the cache
 * before it passes them on. GetMyScore is GetScore for the service's current user, and the ranked
 * list joins the service's friends with the scores by user id.
 */
#include "social/facebook/score_implementation.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "social/callbacks.h"

namespace duovex::social {
namespace {

using contracts::FBUser;
using contracts::ScoredFBUser;
using requests::Scores;

// Users without a score, and scores whose user is not in the list, are left out. The stable sort
// keeps equal scores in the order of the map: a 5, b 9, c 5 becomes b 9, a 5, c 5.
std::vector<ScoredFBUser> Ranked(const std::vector<FBUser>& users, const Scores& scores) {
  std::vector<ScoredFBUser> ranked;
  for (const auto& [id, score] : scores) {
    // The id is wrapped in an optional to match the type of FBUser::id, so a user without an id
    // matches no score.
    const auto user = std::ranges::find(users, std::optional(id), &FBUser::id);
    if (user != users.end()) ranked.push_back({{.name = user->name, .id = user->id}, score});
  }
  std::ranges::stable_sort(ranked, std::greater(), &ScoredFBUser::score);
  return ranked;
}

}  // namespace

void ScoreImplementation::SetScore(std::int64_t score, Action success, Action failure) {
  // The cache is updated before success runs, so a caller that reads the score from its callback
  // finds the new one. The service is told last.
  auto on_posted = lifetime_.Guard([this, score, success = std::move(success)] {
    if (const auto user_id = service_.GetUserId()) UpdateCache(*user_id, score);
    CallIfSet(success);
    service_.UpdateFBScore();
  });
  requests::SetScore(sdk_, score, std::move(on_posted), std::move(failure));
}

void ScoreImplementation::GetMyScore(ScoreCallback success, Action failure) {
  const auto user_id = service_.GetUserId();
  if (!user_id) return CallIfSet(failure);
  GetScore(*user_id, std::move(success), std::move(failure));
}

void ScoreImplementation::GetScore(const std::string& user_id, ScoreCallback success,
                                   Action failure) {
  if (const auto cached = score_cache_.Get(user_id)) return CallIfSet(success, *cached);
  // The lambda copies user_id, success and failure because it outlives this call. failure is
  // needed twice: for a failed request, and for a reply that holds no score for this user.
  FetchScores(
      [=](const Scores& scores) {
        const std::int64_t* score = scores.Find(user_id);
        score ? CallIfSet(success, *score) : CallIfSet(failure);
      },
      failure);
}

void ScoreImplementation::GetScoredFriends(bool include_self, FriendsCallback success,
                                           Action failure) {
  // An absent friends list counts as an empty one, so the player can still be listed alone.
  std::vector<FBUser> users = service_.GetFriends().value_or(std::vector<FBUser>());
  if (const auto me = service_.GetMe(); me && include_self) users.push_back(*me);

  const auto answer = [users, success](const Scores& scores) {
    CallIfSet(success, Ranked(users, scores));
  };
  if (const auto cached = CachedScores(users)) return answer(*cached);
  FetchScores(answer, std::move(failure));
}

std::optional<Scores> ScoreImplementation::CachedScores(const std::vector<FBUser>& users) const {
  Scores scores;
  for (const FBUser& user : users) {
    // One user without an id or a fresh score sends the whole list to a fetch. As scores below 1
    // are not cached, a list with such a user is fetched each time unless an older entry is still
    // fresh.
    const auto score = user.id ? score_cache_.Get(*user.id) : std::nullopt;
    if (!score) return std::nullopt;
    scores.Set(*user.id, *score);
  }
  return scores;
}

void ScoreImplementation::FetchScores(requests::Success<Scores> success, Action failure) {
  auto on_scores = lifetime_.Guard([this, success = std::move(success)](const Scores& scores) {
    for (const auto& [user_id, score] : scores) UpdateCache(user_id, score);
    // Called without a check for an empty function, so callers must pass a real one, as both do
    // here with their lambdas.
    success(scores);
  });
  requests::GetScores(sdk_, service_.IsLimitedLoginActive(), std::move(on_scores),
                      std::move(failure));
}

void ScoreImplementation::UpdateCache(const std::string& user_id, std::int64_t score) {
  if (score >= 1) score_cache_.Put(user_id, score);
}

}  // namespace duovex::social
