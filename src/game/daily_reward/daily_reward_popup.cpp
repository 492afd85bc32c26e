/*
 * Runs a row of daily rewards: it works out what each slot offers, counts down to the next claim,
 * and grants the current one. The place in the row, the pass and the next date live in one shared
 * Progress, which OnWake fills from the preferences and a claim writes back. OnEnable then builds
 * currentRewards and shows either the claim button or the timer, whose routine swaps to the button
 * once the date is reached. OnClaim grants from that prepared row before it moves the index on,
 * and sets the new date before the reminders are timed from it.
 */
#include "game/daily_reward/daily_reward_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/time/n_time_manager.h"
#include "game/daily_reward/daily_reward_slot.h"
#include "game/rewards/shell_burst.h"
#include "narrative/inventory/gifts.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/run_state.h"
#include "services/analytics/analytics_manager.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/localisation/localisation.h"
#include "services/notifications/notification_manager.h"
#include "services/popups/popup_navigation_controller.h"

namespace {

constexpr DailyItemStruct kStarter{static_cast<int>(eInventoryType::Items), 73, 1};
// Counted from zero, so this is the third slot.
constexpr int kStarterSlot = 2;
constexpr int kCabin = 1;
constexpr int kClaimHour = 9;
constexpr int kTimerMaterial = 6;
constexpr std::string_view kRewardState = "DailyRewadIdle";

// Mirrors the preferences, once loaded.
struct Progress {
  int currentItemListIndex = -1;
  // Slot that is next to be claimed. Slots before it count as claimed in this pass.
  int currentRewardIndex = -1;
  DateTime nextRewardDate;
};

// A missing key is written as 0, so the first run starts at the first slot and the first pass.
int LoadIndex(std::string_view key) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, 0);
  return Preferences::GetInt(key);
}

// The signed size keeps a negative index from being converted to a huge unsigned one.
bool IsIndexOf(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

// Zero or negative once the reward is due.
TimeSpan TimeLeft() { return RunState<Progress>().nextRewardDate - NTimeManager::CurrentTime(); }

const InventoryItemBase* ItemOf(const DailyItemStruct& reward) {
  return InventoriesRecord::GetItemFromInventoryTypeAndId(static_cast<eInventoryType>(reward.invType),
                                                          reward.itemId);
}

// An id with no item behind it counts as not owned.
bool IsOwned(const DailyItemStruct& reward) {
  const InventoryItemBase* item = ItemOf(reward);
  return item && item->IsUnlocked();
}

// Call this after the new date is set: the first reminder takes its delay from TimeLeft, rounded
// to whole seconds. The others fall whole days after this call, whatever the claim hour.
void ScheduleReminders() {
  constexpr int kDay = 24 * 60 * 60;
  const auto remind = [](int seconds, int message) {
    Vesk::Notifications()->CreateNotification(
        seconds, Localisation::Text(fmt::format("DailyReward_NotificationMessage_{}", message)),
        Localisation::Text("DailyReward_NotificationTitle"), "shells_collect");
  };
  remind(static_cast<int>(std::lround(TimeLeft().TotalSeconds())), 1);
  remind(2 * kDay, 2);
  for (const int days : {3, 4, 5, 7}) remind(days * kDay, Random::Range(1, 4));
}

}  // namespace

REGISTER_TYPE(DailyRewardPopup);

void DailyRewardPopup::Describe(Type<DailyRewardPopup>& type) {
  using Self = DailyRewardPopup;
  type.Base<ModalWithClosePopup>();
  type.Field("itemRewards", &Self::itemRewards).Field("currencyRewards", &Self::currencyRewards);
  type.Field("timerText", &Self::timerText).Field("rewardSlots", &Self::rewardSlots);
  type.Field("timerContainer", &Self::timerContainer).Field("rewardIcon", &Self::rewardIcon);
  type.Check([](const Self& popup, Checker& check) {
    for (const DailyItemStruct& reward : popup.itemRewards) DeclareGift(check, reward.invType, reward.itemId);
    DeclareGift(check, kStarter.invType, kStarter.itemId);
  });
}

void DailyRewardPopup::Show() {
  auto* popup = Vesk::PopUp()->GetPopup<DailyRewardPopup>("DailyReward");
  if (!popup) return;
  // Set before the push, so that closing the popup takes it off the navigation stack again.
  popup->SetonClose([] { Vesk::PopUp()->PopNavigationItem(); });
  Vesk::PopUp()->PushNavigationItem(popup);
}

// A stored date that cannot be read becomes the minimum date, which makes a reward due at once
// rather than blocking the row.
void DailyRewardPopup::LoadNextRewardDate() {
  if (!Preferences::HasKey(nextRewardDateKey))
    Preferences::SetString(nextRewardDateKey, NTimeManager::CurrentTime().ToString());
  RunState<Progress>().nextRewardDate = Preferences::GetDate(nextRewardDateKey).value_or(DateTime::Min());
}

bool DailyRewardPopup::CanShowNewReward() { return TimeLeft() <= TimeSpan(); }

// Corrections to the two indices stay in memory here; the preferences change when a claim next
// saves them.
void DailyRewardPopup::OnWake() {
  LoadNextRewardDate();
  auto& progress = RunState<Progress>();
  progress.currentItemListIndex = LoadIndex(currentItemListIndexKey);
  progress.currentRewardIndex = LoadIndex(currentRewardIndexKey);
  // The row may have been longer when that was stored.
  if (!IsIndexOf(progress.currentRewardIndex, currencyRewards)) progress.currentRewardIndex = 0;
  // No pass counts below the first; a damaged count would hold back every new item for good.
  if (progress.currentItemListIndex < 0) progress.currentItemListIndex = 0;
  if (acceptButton) acceptButton->onClick.Add(this, &DailyRewardPopup::OnClaim);
  ModalWithClosePopup::OnWake();
}

void DailyRewardPopup::OnEnable() {
  ModalWithClosePopup::OnEnable();
  // A timer left from an earlier showing would otherwise run beside the new one.
  StopAllRoutines();
  currentRewards.clear();
  // What is owned is checked now and kept, so the reward granted on a claim is the one the slots
  // show.
  for (int slot = 0; slot < std::ssize(currencyRewards); ++slot) currentRewards.push_back(RewardFor(slot));
  FillSlots();

  if (CanShowNewReward()) return ShowNextReward();
  timerContainer->SetActive(true);
  acceptButton->GetNode().SetActive(false);
  Start(RewardTimer());
}

// Picks the starter first, then the new item for this pass, and otherwise the slot's currency.
// With seven slots on pass 1, slot 6 offers itemRewards[1] unless that is owned or the list is
// shorter; then it offers currencyRewards[6].
DailyItemStruct DailyRewardPopup::RewardFor(int slot) const {
  if (slot == kStarterSlot && !IsOwned(kStarter)) return kStarter;
  const int pass = RunState<Progress>().currentItemListIndex;
  const bool isLast = slot == std::ssize(currencyRewards) - 1;
  if (isLast && IsIndexOf(pass, itemRewards) && !IsOwned(itemRewards[pass])) return itemRewards[pass];
  return currencyRewards[slot];
}

void DailyRewardPopup::FillSlots() {
  const int current = RunState<Progress>().currentRewardIndex;
  // Stops at the shorter of the two lists, so a spare slot or a spare reward is left alone.
  for (int slot = 0; IsIndexOf(slot, rewardSlots) && IsIndexOf(slot, currentRewards); ++slot) {
    const DailyItemStruct& reward = currentRewards[slot];
    rewardSlots[slot]->Configure(reward.invType, reward.itemId, reward.amount, slot, current);
    if (slot != current) continue;
    // The sprite is read back from the slot, so this must follow its Configure.
    rewardIcon->SetSprite(rewardSlots[slot]->GetRewardSprite());
    if (animator) animator->Play(Animator::Hash(kRewardState));
  }
}

void DailyRewardPopup::ShowNextReward() {
  timerContainer->SetActive(false);
  acceptButton->GetNode().SetActive(true);
}

// Reads the clock afresh each second instead of counting down, so a late wake-up does not add up
// to a wrong time.
Routine DailyRewardPopup::RewardTimer() {
  while (!CanShowNewReward()) {
    ShowTimeLeft(TimeLeft());
    co_await Seconds(1);
  }
  ShowNextReward();
}

void DailyRewardPopup::ShowTimeLeft(TimeSpan remaining) {
  Localisation::ApplyFont(*timerText, kTimerMaterial);
  // Total hours, not the hours within a day, because more than a day can remain: 24 and a half
  // hours give 24:30:00 after the prefix.
  timerText->SetText(fmt::format("{} {}:{}:{:02}", Localisation::Text("DailyReward_NextPrefix"),
                                 static_cast<int>(remaining.TotalHours()), remaining.Minutes(),
                                 remaining.Seconds()));
}

void DailyRewardPopup::OnClaim() {
  auto& progress = RunState<Progress>();
  // Hidden before anything is granted, so the button is not offered again for the same reward.
  acceptButton->GetNode().SetActive(false);
  // Must come before AdvanceRow, which moves the index to the next slot.
  Grant(currentRewards.at(progress.currentRewardIndex));
  AdvanceRow();
  // Counts from midnight of the current day, so the wait depends on the hour of the claim: ten
  // hours after one at 23:00, twenty-five after one at 08:00.
  progress.nextRewardDate = NTimeManager::CurrentTime().Date().AddDays(1).AddHours(kClaimHour);
  Preferences::SetString(nextRewardDateKey, progress.nextRewardDate.ToString());

  Vesk::PopUp()->CloseAll();
  AnalyticsManager::SendEvents("DailyReward", {{"Current", progress.currentRewardIndex}});
  ScheduleReminders();
}

// Without a matching item nothing is given, though the claim still moves the row on.
void DailyRewardPopup::Grant(const DailyItemStruct& reward) {
  const InventoryItemBase* item = ItemOf(reward);
  if (!item) return;
  item->AddPersistent(reward.amount);
  if (item->Type() == eInventoryType::Currency) {
    SpawnShellBurst(acceptButton->GetNode().Position());
    PlayInterfaceSound("SHELLS_COLLECT");
  }
  // The starter hangs in the cabin.
  if (item == ItemOf(kStarter) && NSceneManager::CurrentSceneId() == kCabin)
    NSceneManager::ReloadCurrentScene();
}

// Past the last slot the row starts again and the pass goes up. With seven slots, index 6 becomes
// 7 and wraps to 0. The pass stops at the size of itemRewards, where RewardFor finds no new item
// and the last slot falls back to currency. It goes up even if that pass's item was already owned.
void DailyRewardPopup::AdvanceRow() {
  auto& progress = RunState<Progress>();
  if (++progress.currentRewardIndex >= std::ssize(rewardSlots)) {
    if (IsIndexOf(progress.currentItemListIndex, itemRewards))
      Preferences::SetInt(currentItemListIndexKey, ++progress.currentItemListIndex);
    progress.currentRewardIndex = 0;
  }
  Preferences::SetInt(currentRewardIndexKey, progress.currentRewardIndex);
}
