#pragma once

#include "engine/core/event.h"
#include "platform/date_time.h"
#include "services/crosspromotion/vesk_game.h"

namespace Quenlow::CrossPromotion {

// The list of the maker's games, kept in the preferences for a day after it was fetched.
class CrossPromotionState {
 public:
  static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm";
  static constexpr std::string_view LAST_UPDATED_KEY = "VESK_CROSS_PROMOTION_LAST_UPDATED";
  static constexpr std::string_view JSON_STRING_KEY = "VESK_CROSS_PROMOTION_JSON_STRING";
  static std::string URL();

  static Event<const GameList&>& SuccessGamesEvent();
  static Event<const std::string&>& FailedGameEvent();

  static std::optional<DateTime> lastUpdated();
  static void SetLastUpdated(std::optional<DateTime> value);
  // None when there is no list, or it is stale.
  static GameList games();

  // A reply that does not read is a failure, and leaves what is kept alone. One that holds no list is kept
  // for the day, and leaves the list in memory as it was.
  static void SuccesfullCall(const std::string& response);
  static void FailedCall(const std::string& error) { FailedGameEvent().Raise(error); }
  static void OnCacheFound() { SuccessGamesEvent().Raise(games()); }
};

}  // namespace Quenlow::CrossPromotion

using Quenlow::CrossPromotion::CrossPromotionState;
