/*
 * Pays shells for watched ads, with a limited number per round. The count, the refill time and the
 * next reward are kept in the preferences, so they outlast this object. Configure reads them,
 * redraws the panel and starts the countdown, which calls Configure again at its end; a completed
 * video changes them and then calls Configure too.
 */
#include "game/rewards/free_shells_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "framework/time/n_time_manager.h"
#include "game/rewards/shell_burst.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"

namespace {
constexpr double kTickSeconds = 0.5;

// A missing or damaged date counts as long past.
DateTime RefillTime() {
  return Preferences::GetDate(FreeShellsController::RELOADTIME_KEY).value_or(DateTime::Min());
}

void SetRefillTime(DateTime time) {
  Preferences::SetString(FreeShellsController::RELOADTIME_KEY, time.ToString());
}

// 09:30 gives 12:00 of the same day; 12:00 or 15:00 gives midnight, the start of the next day.
DateTime NextNoonOrMidnight(DateTime now) { return now.Date().AddHours(now.Hour() < 12 ? 12 : 24); }
}  // namespace

REGISTER_TYPE(FreeShellsController);

void FreeShellsController::Describe(Type<FreeShellsController>& type) {
  using Self = FreeShellsController;
  type.Field("adsRemainingText", &Self::adsRemainingText).Field("timerText", &Self::timerText);
  type.Field("rewardText", &Self::rewardText).Field("counterContainer", &Self::counterContainer);
  type.Field("button", &Self::button).Field("rewardAmmount", &Self::rewardAmmount);
  type.Field("maxNumberOfAds", &Self::maxNumberOfAds).Field("adsRemainingHolder", &Self::adsRemainingHolder);
  type.Field("rewardAmmountContainer", &Self::rewardAmmountContainer);
}

void FreeShellsController::OnWake() {
  if (!button) button = GetNode().Get<Button>();
  button->onClick.Add(this, &FreeShellsController::OnButtonTap);
}

void FreeShellsController::OnEnable() {
  if (!Preferences::HasKey(RELOADTIME_KEY)) SetRefillTime(NTimeManager::CurrentTime());
  if (!Preferences::HasKey(ADSREMAINING_KEY)) Preferences::SetInt(ADSREMAINING_KEY, maxNumberOfAds);
  Configure();
}

void FreeShellsController::Configure() {
  if (RefillTime() <= NTimeManager::CurrentTime()) Preferences::SetInt(ADSREMAINING_KEY, maxNumberOfAds);
  // The inner max keeps the upper bound from falling below the lower one, which clamp does not
  // allow.
  adsRemaining = std::clamp(Preferences::GetInt(ADSREMAINING_KEY), 0, std::max(0, maxNumberOfAds));

  rewardText->SetText(std::to_string(nextRewardAmmount()));
  adsRemainingText->SetText(fmt::format("{}/5", adsRemaining));
  counterContainer->SetActive(adsRemaining == 0);
  adsRemainingHolder->SetActive(adsRemaining > 0);
  rewardAmmountContainer->SetActive(adsRemaining > 0);

  countdown.Stop();
  countdown = Start(CountDown());
}

Routine FreeShellsController::CountDown() {
  // With the refill time already past, the loop ends at once and Configure starts another
  // countdown; this wait keeps that cycle from spinning.
  co_await Seconds(0.1);
  for (bool colon = true;; colon = !colon) {
    // Half a second is taken off in advance, so with 0.3 seconds left the loop ends early, and
    // Configure repeats the countdown until the time has come.
    const TimeSpan left = RefillTime() - NTimeManager::CurrentTime().AddSeconds(kTickSeconds);
    if (left < TimeSpan()) break;
    timerText->SetText(left.CountdownText(colon ? ':' : ' '));
    co_await Seconds(kTickSeconds);
  }
  Configure();
}

// A stored reward that no draw could give is damaged, and could take shells away or overflow the count.
int FreeShellsController::nextRewardAmmount() const {
  const int stored = Preferences::GetInt(NEXTREWARD, -1);
  if (!Preferences::HasKey(NEXTREWARD) || stored < rewardAmmount.x || stored > rewardAmmount.y)
    DrawNextReward();
  return Preferences::GetInt(NEXTREWARD);
}

void FreeShellsController::DrawNextReward() const {
  Preferences::SetInt(NEXTREWARD, static_cast<int>(Random::Range(rewardAmmount.x, rewardAmmount.y)));
}

void FreeShellsController::OnButtonTap() {
  if (adsRemaining > 0)
    Vesk::Ads()->ShowVideoAd({this, &FreeShellsController::OnVideoEnded}, "IAP_Freeshells");
}

void FreeShellsController::OnVideoEnded(const PlacementReward&, bool completed) {
  if (!completed) return;
  // Only the first ad of a full round sets the time, so this must come before the count drops. At
  // 09:30 with all 5 left it becomes 12:00, and later ads of the round leave it.
  if (adsRemaining == maxNumberOfAds) SetRefillTime(NextNoonOrMidnight(NTimeManager::CurrentTime()));
  Preferences::SetInt(ADSREMAINING_KEY, --adsRemaining);
  InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Currency, 0)
      ->AddPersistent(nextRewardAmmount());
  SpawnShellBurst(GetNode().Position());
  // Drawn only after the payment, which reads the stored amount.
  DrawNextReward();
  Configure();
}
