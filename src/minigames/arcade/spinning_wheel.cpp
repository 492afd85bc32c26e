/*
 * Sells spins of the prize wheel for tickets. The prize is drawn and handed over as the spin
 * starts; the turning wheel only plays out a result that is already settled, and the reveal
 * follows when the motion ends. The selected slice index links these steps, so the draw has to
 * come before both the reward and the reveal. Tickets, shells and progress live outside the wheel
 * and outlast it.
 */
#include "minigames/arcade/spinning_wheel.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_view.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "game/manager/zukis_game_manager.h"
#include "minigames/arcade/arcade_services.h"
#include "minigames/arcade/minigame_manager.h"
#include "narrative/inventory/gifts.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "utility/tween/motion.h"

namespace {

constexpr std::string_view kProgressVariable = "Minigames_3_SpinningWheel";

}  // namespace

REGISTER_TYPE(SpinningWheel);

void WheelSlice::Describe(Type<WheelSlice>& type) {
  using Self = WheelSlice;
  type.Field("probability", &Self::probability).Field("centerAngle", &Self::centerAngle);
  type.Field("maxAngleOffset", &Self::maxAngleOffset).Field("invType", &Self::invType);
  type.Field("itemId", &Self::itemId).Field("amount", &Self::amount).Field("rewardIcon", &Self::rewardIcon);
}

void SpinningWheel::Describe(Type<SpinningWheel>& type) {
  using Self = SpinningWheel;
  type.Field("additionalSpins", &Self::additionalSpins).Field("spinDuration", &Self::spinDuration);
  type.Field("wheelPivot", &Self::wheelPivot).Field("ticketDisplay", &Self::ticketDisplay);
  type.Field("amountRewarded", &Self::amountRewarded).Field("slices", &Self::slices);
  type.Field("rewardAnimation", &Self::rewardAnimation).Field("rewardIcon", &Self::rewardIcon);
  type.Field("spinButton", &Self::spinButton).Field("closeButton", &Self::closeButton);
  type.Operation("PayForSpin", &Self::PayForSpin).Operation("Close", &Self::Close);
  type.Check([](const Self& wheel, Checker& check) {
    for (const WheelSlice& slice : wheel.slices) DeclareGift(check, slice.invType, slice.itemId);
  });
}

int SpinningWheel::Progress() {
  return SaveManager::GetPersistentVariable("Minigames", kProgressVariable, 0);
}

void SpinningWheel::SetProgress(int value) {
  SaveManager::SetPersistentVariable("Minigames", kProgressVariable, value);
}

void SpinningWheel::OnFirstFrame() {
  // Puts the rarest slice at index 0, which SliceIndexAt relies on for its fallback. Each slice
  // carries its own angle, so the new order does not disturb the match with the picture.
  std::ranges::stable_sort(slices, {}, &WheelSlice::probability);
  ShowTickets();
  amountRewarded->SetText("");
}

void SpinningWheel::ShowTickets() {
  // The label does not follow the count by itself, so this is called again after a ticket is
  // spent.
  ticketDisplay->SetText(std::to_string(ZukisGameManager::TicketsCount()));
}

void SpinningWheel::Close() { MinigameManager::Instance()->CloseSpinningWheel(); }

void SpinningWheel::PayForSpin() {
  // Presses without a ticket or during a spin cost nothing.
  if (ZukisGameManager::TicketsCount() <= 0 || isSpinning) return;
  ZukisGameManager::SetTicketsCount(SaturatingAdd(ZukisGameManager::TicketsCount(), -1));
  ShowTickets();
  Spin();
}

void SpinningWheel::Spin() {
  amountRewarded->SetText("");
  // Whole extra turns do not change where the wheel stops: 90 with 5 additional spins gives -1710,
  // the same position.
  const float angle = GetTargetAngle() - additionalSpins * 360;
  Motion::RotateTo(*wheelPivot, angle, spinDuration, {.then = {this, &SpinningWheel::OnSpinComplete}});
  Arcade::PlaySound("ZH SFX ROULETTE");
  isSpinning = true;
  EnableButtons(false);
  // Needs the slice that GetTargetAngle has just selected. Paying now means a wheel that goes away
  // in mid-spin does not cost the player the prize.
  GiveReward();
}

// Walks the running total of the shares until it reaches the draw. With shares 0.1, 0.3 and 0.6, a
// draw of 0.35 passes 0.1 and stops at 0.4, which is slice 1.
int SpinningWheel::SliceIndexAt(float draw) const {
  float sum = 0;
  for (size_t i = 0; i < slices.size(); ++i) {
    sum += slices[i].probability;
    if (draw <= sum) return static_cast<int>(i);
  }
  // Shares that fall short of 1 leave the rest to the rarest slice.
  return 0;
}

float SpinningWheel::GetTargetAngle() {
  // More than a getter: it stores the choice that the reward and the reveal read later, so it
  // should run once per spin.
  selectedSliceIndex = SliceIndexAt(Random::Value());
  const WheelSlice& slice = SelectedSlice();
  // Varies the stopping point within the slice: a centre of 90 with an offset of 20 lands between
  // 70 and 110.
  return slice.centerAngle + Random::Range(-slice.maxAngleOffset, slice.maxAngleOffset);
}

void SpinningWheel::GiveReward() {
  const WheelSlice& slice = SelectedSlice();
  // Currency is paid in shells and Items go to the inventory if the id is found. Another type adds
  // nothing, though the spin is still reported.
  if (slice.invType == eInventoryType::Currency)
    ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), slice.amount));
  else if (slice.invType == eInventoryType::Items)
    if (const auto* item = InventoriesRecord::GetItemFromInventoryTypeAndId(slice.invType, slice.itemId))
      item->AddPersistent(slice.amount);
  Arcade::Report("MinigameTicketSpin", {{"RewardType", std::string(EnumName(slice.invType))},
                                        {"RewardAmount", slice.amount},
                                        {"RewardID", slice.itemId}});
}

void SpinningWheel::OnSpinComplete() {
  isSpinning = false;
  RevealReward();
}

void SpinningWheel::RevealReward() {
  const WheelSlice& slice = SelectedSlice();
  // A single item shows no number; the figure appears from 2 upwards.
  amountRewarded->SetText(slice.amount >= 2 ? std::to_string(slice.amount) : "");
  rewardIcon->SetSprite(slice.rewardIcon);
  rewardAnimation->Trigger("win");
  Arcade::PlaySound("FISHING Fish Fanfare");
  // Only lifts the saved progress from 0 to 1; a higher value is kept.
  if (Progress() <= 0) SetProgress(1);
  After(3, {this, &SpinningWheel::EnableSpinButton});
}

void SpinningWheel::EnableButtons(bool enable) {
  spinButton->SetInteractable(enable);
  // Closing is held back along with spinning, so the player cannot leave by this button while the
  // wheel turns.
  closeButton->SetInteractable(enable);
}
