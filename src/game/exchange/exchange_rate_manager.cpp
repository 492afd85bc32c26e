/*
 * Draws a random rate for each kind of goods and keeps it in the preferences beside the date of
 * its draw. The getters go through RateOf, which asks for the day's draws when a rate is 0 and
 * replaces one outside its range. SetTodayExchangeRate renews the kinds last drawn on an earlier
 * day, once the opening hour has come. The component holds no state of its own.
 */
#include "game/exchange/exchange_rate_manager.h"

#include "engine/data/describe.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace {

constexpr int kOpeningHour = 8;

struct Goods {
  std::string_view rateKey;
  std::string_view dateKey;
  float lowest = 0.1f;
  float highest = 0.35f;
};

// The spellings are those of stored preferences.
constexpr Goods kFish{"exchangeRateFish", "lastDateFish", 0.3f, 0.7f};
constexpr Goods kTrash{"exchangeRateTrash", "lastDateTrash"};
constexpr Goods kNutsAndBolts{"exchangeRateNutsAndBolts", "lastDateNutsAndBotls"};
constexpr Goods kYuzuFruit{"exchangeRateYuzuFruit", "lastDateYuzuFruit"};
constexpr Goods kRedCup{"exchangeRateRedCup", "lastDateRedCup"};
constexpr Goods kSpaceDebris{"exchangeRateSpaceDebris", "lastDateSpaceDebris"};

// The date is written with the rate, so replacing a damaged rate also counts as that day's draw.
void Draw(const Goods& goods, DateTime now) {
  Preferences::SetFloat(goods.rateKey, Random::Range(goods.lowest, goods.highest));
  Preferences::SetString(goods.dateKey, now.ToString(DateTime::kLongDatePattern));
}

void DrawIfDue(const Goods& goods) {
  // A missing date becomes the earliest possible one, which makes the goods due.
  const DateTime lastDraw = Preferences::GetDate(goods.dateKey).value_or(DateTime::Min());
  const DateTime now = Clock::Now();
  // Days are compared, not hours: a rate drawn on the 5th at 21:00 still holds on the 6th at 07:59
  // and is renewed from 08:00. If the clock is set back, the stored date lies ahead and the rate
  // stays.
  if (lastDraw.Date() >= now.Date() || now.Hour() < kOpeningHour) return;
  Draw(goods, now);
}

// The result can still be 0 before the first opening hour. The range test is written as a negation
// so that a stored NaN, which fails every comparison, is replaced as well.
float RateOf(const Goods& goods) {
  const float stored = Preferences::GetFloat(goods.rateKey);
  if (stored == 0)
    ExchangeRateManager::SetTodayExchangeRate();
  else if (!(stored >= goods.lowest && stored <= goods.highest))
    // No draw gives that: the entry is damaged, and could pay without end or take shells away.
    Draw(goods, Clock::Now());
  return Preferences::GetFloat(goods.rateKey);
}

}  // namespace

REGISTER_TYPE(ExchangeRateManager);

void ExchangeRateManager::SetTodayExchangeRate() {
  for (const Goods& goods : {kFish, kTrash, kNutsAndBolts, kYuzuFruit, kRedCup, kSpaceDebris})
    DrawIfDue(goods);
}

float ExchangeRateManager::GetFishExchangeRate() { return RateOf(kFish); }
float ExchangeRateManager::GetTrashExchangeRate() { return RateOf(kTrash); }
float ExchangeRateManager::GetNutsAndBoltsExchangeRate() { return RateOf(kNutsAndBolts); }
float ExchangeRateManager::GetYuzuFruit() { return RateOf(kYuzuFruit); }
float ExchangeRateManager::GetRedCup() { return RateOf(kRedCup); }
float ExchangeRateManager::GetSpaceDebris() { return RateOf(kSpaceDebris); }
