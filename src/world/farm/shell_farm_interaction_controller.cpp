/*
 * Runs a farm that is harvested by tap and grows back over a saved cooldown. A tap goes from
 * OnPointerClick to Harvest, which picks the next wait, pays the shells, stores the new ripe
 * moment in harvestDate and may offer a rating, a daily gift or a video for double pay. ShellTimer
 * runs beside it twice a second, redraws the countdown and the shells, and reopens the farm once
 * it is ripe. Two flags decide on taps: interactable says whether one is taken, and
 * closedByHarvest says whether the timer may set it again.
 */
#include "world/farm/shell_farm_interaction_controller.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/text/world_text.h"
#include "framework/time/n_time_manager.h"
#include "game/daily_reward/daily_reward_popup.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/shell_burst.h"
#include "game/taps/tap_gate.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "game/ui_helpers/ui_enabled_checker.h"
#include "narrative/inventory/inventory_record_base.h"
#include "narrative/inventory/n_inventory_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/saturating.h"
#include "services/ads/tool_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/localisation/localisation.h"
#include "services/popups/modal_with_close_popup.h"
#include "services/popups/popup_navigation_controller.h"
#include "world/farm/crab_booster.h"

using Self = ShellFarmInteractionController;

namespace {
constexpr std::array kFirstCooldowns{3, 10, 30};
constexpr std::array kStreakCooldowns{60, 60, 120, 240, 300};
constexpr int kHoursThatEndAStreak = 6;
constexpr std::string_view kStreakKey = "ConcurrentShellFarmTaps";
constexpr double kTickSeconds = 0.5;

const PersistentVariable<int> kTaps("User", "ShellFarmTotalTaps");
const PersistentVariable<int> kLastCooldown("User", "LastCooldownShellFarm");

// Counts this harvest into the streak, and gives the minutes to wait after it.
int TakeNextCooldown() {
  // Harvest raises the count after this call, so it is the number of earlier harvests: 0 gives 3
  // minutes, 2 gives 30, and 3 is the first to use the streak.
  const int taps = std::max(Self::Taps(), 0);
  if (taps < std::ssize(kFirstCooldowns)) return kFirstCooldowns[taps];

  const DateTime now = NTimeManager::CurrentTime();
  // The gap runs from harvest to harvest and includes the wait. After a wait of 300 minutes, five
  // hours, the next harvest has to come less than one hour after ripening to keep the streak.
  if ((now - Self::lastharvestDate.Value()).TotalHours() >= kHoursThatEndAStreak)
    Preferences::DeleteKey(kStreakKey);
  Self::lastharvestDate.SetValue(now);
  // The count goes on past the longest wait, which alone stops growing; a damaged count at the top stays
  // there rather than wrapping round.
  const int streak = Preferences::GetInt(kStreakKey);
  Preferences::SetInt(kStreakKey, SaturatingAdd(streak, 1));
  // Streaks of 0 and 1 give 60 minutes, 2 gives 120, 3 gives 240, and 4 or more give 300.
  return kStreakCooldowns[std::clamp<int>(streak, 0, kStreakCooldowns.size() - 1)];
}

// A script that the harvest has just started may not have opened its window yet.
bool IsSomeoneTalking() {
  return UIEnabledChecker::IsDialogEnabled() || TapGate::IsSayDialogOpen() || TapGate::HasBlockJustStarted();
}

std::string DoubleOfferTitle(float reward) {
  constexpr std::string_view kMarker = "{$1}";
  std::string title = Localisation::Text("ShellsAd");
  if (const size_t at = title.find(kMarker); at != std::string::npos)
    title.replace(at, kMarker.size(), fmt::format("${}", reward));
  return title;
}
}  // namespace

REGISTER_TYPE(ShellFarmInteractionController);

// The moment when the farm is ripe again. The moment of the harvest itself goes into
// lastharvestDate, which TakeNextCooldown writes for harvests that count towards the streak.
const PersistentVariable<DateTime> Self::harvestDate("dabfe879-db04-46d6-a475-e1101bcc8b3f", "Dates",
                                                     "1001_ShellFarm_HarvestDate");
const PersistentVariable<DateTime> Self::lastharvestDate("e4b0439b-7a00-4392-9551-1043a53c9a51", "Dates",
                                                         "1001_ShellFarm_LastHarvestDate");

void ShellFarmInteractionController::Describe(Type<Self>& type) {
  type.Base<NZukiholmInteractionController>();
  type.Field("rewardQuantity", &Self::rewardQuantity)
      .Field("boostMultiplier", &Self::boostMultiplier)
      .Field("shells", &Self::shells)
      .Field("timeText", &Self::timeText)
      .Field("timeHolder", &Self::timeHolder)
      .Field("interactable", &Self::interactable);
  type.Operation("SetInteractionState", &Self::SetInteractionState)
      .Operation("ResetTimeToNow", &Self::ResetTimeToNow)
      .Operation("SetShells", &Self::SetShells);
}

int ShellFarmInteractionController::Taps() { return kTaps.Value(); }
void ShellFarmInteractionController::SetTaps(int value) { kTaps.SetValue(value); }
int ShellFarmInteractionController::LastCoolDownInMinutes() { return kLastCooldown.Value(); }
void ShellFarmInteractionController::SetLastCoolDownInMinutes(int value) { kLastCooldown.SetValue(value); }

bool ShellFarmInteractionController::CoolDownPassed() {
  return harvestDate.Value() <= NTimeManager::CurrentTime();
}

void ShellFarmInteractionController::ResetTimeToNow() { harvestDate.SetValue(NTimeManager::CurrentTime()); }

void ShellFarmInteractionController::HideShells(bool status, bool onlyWarning) {
  if (onlyWarning) return timeHolder->GetNode().SetActive(false);
  for (const Handle<Node>& shell : shells) {
    shell->SetActive(status);
    timeHolder->GetNode().SetActive(status);
    Init();
  }
}

// Clearing closedByHarvest makes a state set from outside last: the timer does not reopen a farm
// that a caller has closed.
void ShellFarmInteractionController::SetInteractionState(bool state) {
  interactable = state;
  closedByHarvest = false;
}

void ShellFarmInteractionController::OnWake() {
  NZukiholmInteractionController::OnWake();
  animator = GetNode().Get<Animator>();
}

void ShellFarmInteractionController::Init() {
  NZukiholmInteractionController::Init();
  showingRateMe = false;
  Event<>& boosterChanged = kCrabBooster.Body()->ChangeVariableEvent;
  boosterChanged.Remove(this, &Self::BoostItemValueChanged);
  boosterChanged.Add(this, &Self::BoostItemValueChanged);
  BoostItemValueChanged();

  if (CoolDownPassed())
    timeHolder->SetFlag("Ready", true);
  else
    CalculateActiveShells();
  RestartTimer();
  if (!TutorialManager::Finished(TutorialKeys::CabinIntro)) SetTaps(0);
}

void ShellFarmInteractionController::BoostItemValueChanged() {
  boost = kCrabBooster.Value() == 1 ? boostMultiplier : 1;
}

void ShellFarmInteractionController::OnPointerClick(PointerEvent& event) {
  if (event.pressedNode.Get() != &GetNode() || !CoolDownPassed()) return Log::Debug("Cant harvest");
  // The timer looks twice a second, so a tap can arrive after the farm ripens but before the next
  // tick has reopened it.
  ReopenIfRipe();
  if (interactable) Harvest();
}

void ShellFarmInteractionController::Harvest() {
  interactable = false;
  closedByHarvest = true;
  const int cooldown = TakeNextCooldown();
  SetLastCoolDownInMinutes(cooldown);
  animator->Trigger("Tap");

  // Worked out before the booster is used up below: that write calls BoostItemValueChanged, which
  // puts boost back to 1.
  const float reward = boost * rewardQuantity;
  // The fraction is dropped, so a reward of 22.5 pays 22. The field keeps the sum because
  // RewardUser pays it a second time.
  currentShowedReward = static_cast<int>(reward);
  ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), currentShowedReward));
  AnalyticsManager::SendEvents("OnShellFarm");
  // True at the second harvest, since the count is raised on the next line.
  if (Taps() == 1) ZukisGameManager::RegisterForNotifications();
  SetTaps(Taps() + 1);
  harvestDate.SetValue(NTimeManager::CurrentTime().AddMinutes(cooldown));
  if (kCrabBooster.Value() == 1) kCrabBooster.SetValue(0);

  SpawnShellBurst(GetNode().Position());
  PlayInterfaceSound("SHELLS_COLLECT");
  onPointerDown.Raise();
  OfferSomething(reward);
}

void ShellFarmInteractionController::OfferSomething(float reward) {
  // The count already includes this harvest, so the request comes at 7, 11, 15 and so on; 3 would
  // fit the pattern but is excluded by the lower limit.
  showingRateMe = Taps() >= 4 && (Taps() + 1) % 4 == 0;
  if (showingRateMe) return ZukisGameManager::ShowRateMe();
  // Until the gift has loaded its date, it counts as due: the game manager then loads it, and opens the gift
  // only if it is due indeed, so the first harvest of a run may offer nothing.
  if (DailyRewardPopup::CanShowNewReward()) {
    Start(ShowDailyReward());
    return;
  }
  if (IsSomeoneTalking()) return;

  auto* popup = Vesk::PopUp()->GetPopup<ModalWithClosePopup>("Double_Popup");
  if (!popup) return;
  popup->SetOnAccept({this, &Self::OnDoubleShells});
  popup->Title()->SetText(DoubleOfferTitle(reward));
  popup->SetonClose([] { Vesk::PopUp()->PopNavigationItem(); });
  Vesk::PopUp()->PushNavigationItem(popup);
}

Routine ShellFarmInteractionController::ShowDailyReward() {
  co_await Seconds(0.6);
  if (!IsSomeoneTalking()) ZukisGameManager::ShowDailyReward();
}

void ShellFarmInteractionController::OnDoubleShells() {
  if (Vesk::Ads()->IsAdAvaible())
    Vesk::Ads()->ShowVideoAd({this, &Self::RewardedAdCompleted}, "Double_Popup");
  else
    Vesk::PopUp()->CloseAll();
}

void ShellFarmInteractionController::RewardedAdCompleted(const PlacementReward&, bool completed) {
  if (completed) RewardUser();
}

void ShellFarmInteractionController::RewardUser() {
  auto* currencies = NInventoryManager::GetInventoryFromType(eInventoryType::Currency);
  currencies->GetItemById(0)->AddPersistent(currentShowedReward);
  Vesk::PopUp()->CloseAll();
  SpawnShellBurst(GetNode().Position(), 12);
}

void ShellFarmInteractionController::RestartTimer() {
  timerCoroutine.Stop();
  timerCoroutine = Start(ShellTimer());
}

Routine ShellFarmInteractionController::ShellTimer() {
  int tick = 0;
  while (true) {
    if (!CoolDownPassed()) {
      uiHasReload = false;
      // Half a second is added to the time left: 9.6 seconds count as 10.1. The colon below
      // alternates with a space at each tick, so it blinks once a second.
      const TimeSpan left = harvestDate.Value() - NTimeManager::CurrentTime().AddSeconds(-kTickSeconds);
      timeText->SetText(left.CountdownText(tick++ % 2 == 0 ? ':' : ' '));
      timeHolder->SetFlag("Ready", false);
      CalculateActiveShells();
    } else if (!uiHasReload) {
      // The flag limits this branch to one run per ripening, as the loop goes on ticking. Except
      // at a tap count of 0, CalculateActiveShells then brings lastShellsShown up to the full
      // count, which ShowShells does not do.
      uiHasReload = true;
      ShowShells(std::ssize(shells));
      timeHolder->SetFlag("Ready", true);
      CalculateActiveShells();
    }
    // Run on each tick, not just at ripening, so a harvested farm that ripened during the tutorial
    // opens when the tutorial ends.
    ReopenIfRipe();
    co_await Seconds(kTickSeconds);
  }
}

// While the tutorial runs, it alone decides when the farm takes a tap.
void ShellFarmInteractionController::ReopenIfRipe() {
  if (closedByHarvest && CoolDownPassed() && ZukiTutorialController::Finished()) SetInteractionState(true);
}

void ShellFarmInteractionController::CalculateActiveShells() {
  const double all = static_cast<double>(shells.size());
  if (Taps() == 0) return ShowShells(std::ssize(shells));

  // The lower limit of 0.1 minutes, 6 seconds, prevents a division by zero when the saved cooldown
  // is 0.
  const double cooldown = std::max(static_cast<float>(LastCoolDownInMinutes()), 0.1f) * 60;
  const double remaining = (harvestDate.Value() - NTimeManager::CurrentTime()).TotalSeconds();
  // Growth is linear and rounded down. With 5 shells and 250 of 600 seconds left, 5 * 350 / 600 is
  // 2.9, so 2 are shown. The clamp covers dates already past and dates further off than the
  // cooldown.
  const int grown = static_cast<int>(std::clamp(all * (cooldown - remaining) / cooldown, 0.0, all));
  if (grown == lastShellsShown) return;
  lastShellsShown = grown;
  ShowShells(grown);
}

void ShellFarmInteractionController::ShowShells(int count) {
  for (int i = 0; i < std::ssize(shells); ++i) shells[i]->SetActive(i < count);
}

void ShellFarmInteractionController::OnMinigameStart(int activityId) {
  NZukiholmInteractionController::OnMinigameStart(activityId);
  // This ends the timer and also a daily gift still in its pause; OnMinigameEnds restarts the
  // timer alone.
  StopAllRoutines();
  timeHolder->GetNode().SetActive(false);
}

void ShellFarmInteractionController::OnMinigameEnds(int activityId) {
  NZukiholmInteractionController::OnMinigameEnds(activityId);
  // Cleared so that a farm already ripe goes through the ready branch again and redraws itself.
  uiHasReload = false;
  timeHolder->GetNode().SetActive(true);
  RestartTimer();
}
