#include "services/crosspromotion/cross_promotion_state.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "framework/web/web_site.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace Quenlow::CrossPromotion {
namespace {

struct Kept {
  Event<const GameList&> succeeded;
  Event<const std::string&> failed;
  std::optional<DateTime> lastUpdated;
  GameList games;
};

GameList ParseGames(std::string_view text) {
  const std::shared_ptr<Json> json = ParseJson(text);
  if (!json || !json->contains("games") || !json->at("games").is_array()) return std::nullopt;
  std::optional<VeskGames> reply = FromJson<VeskGames>(text);
  return reply ? GameList(std::move(reply->games)) : std::nullopt;
}

}  // namespace

std::string CrossPromotionState::URL() { return WebSite::Url("/api/game/"); }

Event<const GameList&>& CrossPromotionState::SuccessGamesEvent() { return RunState<Kept>().succeeded; }
Event<const std::string&>& CrossPromotionState::FailedGameEvent() { return RunState<Kept>().failed; }

std::optional<DateTime> CrossPromotionState::lastUpdated() {
  std::optional<DateTime>& time = RunState<Kept>().lastUpdated;
  if (!time) time = Preferences::GetDate(LAST_UPDATED_KEY, DATE_FORMAT);
  return time;
}

void CrossPromotionState::SetLastUpdated(std::optional<DateTime> value) {
  RunState<Kept>().lastUpdated = value;
  if (value) Preferences::SetString(LAST_UPDATED_KEY, value->ToString(DATE_FORMAT));
}

GameList CrossPromotionState::games() {
  const std::optional<DateTime> fetched = lastUpdated();
  if (!fetched || (Clock::Now() - *fetched).TotalDays() > 1.0) return std::nullopt;
  GameList& list = RunState<Kept>().games;
  if (!list) list = ParseGames(Preferences::GetString(JSON_STRING_KEY));
  if (!list) {
    // Only a cache: forgotten, it is fetched again.
    Log::Error("The kept list of games cannot be read, and is forgotten");
    Preferences::DeleteKey(LAST_UPDATED_KEY);
    RunState<Kept>().lastUpdated.reset();
  }
  return list;
}

void CrossPromotionState::SuccesfullCall(const std::string& response) {
  GameList list = ParseGames(response);
  if (!list) {
    Log::Error("The reply from the games service holds no list of games: {:.80}", response);
    return FailedCall("The reply holds no list of games");
  }
  Preferences::SetString(JSON_STRING_KEY, response);
  SetLastUpdated(Clock::Now());
  RunState<Kept>().games = std::move(list);
  SuccessGamesEvent().Raise(games());
}

}  // namespace Quenlow::CrossPromotion
