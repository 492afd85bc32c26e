#pragma once

#include <vector>

#include "game/daily_reward/daily_item_struct.h"
#include "platform/date_time.h"
#include "services/popups/modal_with_close_popup.h"

class DailyRewardSlot;
class Image;

// A row of rewards, one to be claimed each day from nine in the morning. Missed days cost nothing: the row
// just waits. Its last slot holds a new item on each pass, and its third the starter item until that is
// owned.
class DailyRewardPopup : public ModalWithClosePopup {
 public:
  static constexpr std::string_view currentItemListIndexKey = "DAILY_REWARD_LIST_INDEX";
  static constexpr std::string_view currentRewardIndexKey = "DAILY_REWARD_CURRENT";
  static constexpr std::string_view nextRewardDateKey = "NEXT_DAILY_REWARD";

  static void Describe(Type<DailyRewardPopup>& type);

  // Opens it, whether or not a reward is due.
  static void Show();
  // The first time, it makes a reward due now.
  static void LoadNextRewardDate();
  // True until the date has been loaded, which also happens when the popup is first made.
  static bool CanShowNewReward();

  void ShowNextReward();
  void OnClaim();

  void OnWake() override;
  void OnEnable() override;

 private:
  DailyItemStruct RewardFor(int slot) const;
  void FillSlots();
  Routine RewardTimer();
  void ShowTimeLeft(TimeSpan remaining);
  void Grant(const DailyItemStruct& reward);
  void AdvanceRow();

  // One for each pass through the row.
  std::vector<DailyItemStruct> itemRewards;
  // One for each slot.
  std::vector<DailyItemStruct> currencyRewards;
  Handle<TextView> timerText;
  std::vector<Handle<DailyRewardSlot>> rewardSlots;
  Handle<Node> timerContainer;
  Handle<Image> rewardIcon;
  std::vector<DailyItemStruct> currentRewards;
};
