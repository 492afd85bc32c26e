/*
 * Keeps the fetched list of games in memory and in preferences, and tells listeners when a new one
 * arrives. A successful reply is parsed, saved as raw text, dated and then announced. Readers go
 * through games(), which checks the date first, then the copy in memory, and parses the saved text
 * last.
 */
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

// Empty when the text does not read. A reply that reads but holds no list of games gives none.
std::optional<GameList> ReadGames(std::string_view text) {
  const std::shared_ptr<Json> json = ParseJson(text);
  if (!json) return std::nullopt;
  if (!json->is_object() || !json->contains("games") || !json->at("games").is_array()) return GameList();
  std::optional<VeskGames> reply = FromJson<VeskGames>(text);
  if (!reply) return std::nullopt;
  return GameList(std::move(reply->games));
}

}  // namespace

std::string CrossPromotionState::URL() { return WebSite::Url("/api/game/"); }

Event<const GameList&>& CrossPromotionState::SuccessGamesEvent() { return RunState<Kept>().succeeded; }
Event<const std::string&>& CrossPromotionState::FailedGameEvent() { return RunState<Kept>().failed; }

std::optional<DateTime> CrossPromotionState::lastUpdated() {
  std::optional<DateTime>& time = RunState<Kept>().lastUpdated;
  // Read when first needed; while no date is stored, the next call looks again.
  if (!time) time = Preferences::GetDate(LAST_UPDATED_KEY, DATE_FORMAT);
  return time;
}

void CrossPromotionState::SetLastUpdated(std::optional<DateTime> value) {
  RunState<Kept>().lastUpdated = value;
  // An empty value clears just the copy in memory, and the next lastUpdated() reads the stored
  // date again.
  if (value) Preferences::SetString(LAST_UPDATED_KEY, value->ToString(DATE_FORMAT));
}

GameList CrossPromotionState::games() {
  const std::optional<DateTime> fetched = lastUpdated();
  // Exactly 24 hours still counts as fresh; 25 hours, about 1.04 days, gives none.
  if (!fetched || (Clock::Now() - *fetched).TotalDays() > 1.0) return std::nullopt;
  GameList& list = RunState<Kept>().games;
  if (list) return list;
  std::optional<GameList> kept = ReadGames(Preferences::GetString(JSON_STRING_KEY));
  if (!kept) {
    // Only a cache: forgotten, it is fetched again.
    Log::Error("The kept list of games cannot be read, and is forgotten");
    // Both copies of the date have to go, or the next call would find it and try the same
    // unreadable text again.
    Preferences::DeleteKey(LAST_UPDATED_KEY);
    RunState<Kept>().lastUpdated.reset();
    return std::nullopt;
  }
  return list = std::move(*kept);
}

void CrossPromotionState::SuccesfullCall(const std::string& response) {
  std::optional<GameList> reply = ReadGames(response);
  if (!reply) {
    Log::Error("The reply from the games service cannot be read: {:.80}", response);
    return FailedCall("The reply cannot be read");
  }
  Preferences::SetString(JSON_STRING_KEY, response);
  // Has to come before the games() call below, which gives none when the date is missing or too
  // old.
  SetLastUpdated(Clock::Now());
  // No list: kept, the reply still reads as none, so the next start asks again.
  if (!*reply) return;
  RunState<Kept>().games = std::move(*reply);
  SuccessGamesEvent().Raise(games());
}

}  // namespace Quenlow::CrossPromotion
