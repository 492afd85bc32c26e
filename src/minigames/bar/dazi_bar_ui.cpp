/*
 * Plays the mixer: a routine runs pictures through one slot until a tap stops it, and the picture
 * then showing is the player's choice. Animation events carry the game from step to step, from tap
 * to choice, from verdict to filling the bar, and from feedback to the next order. The count of
 * wins lives here and spans rounds, while the order and the slots are renewed for each one.
 */
#include "minigames/bar/dazi_bar_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/pointer_trigger.h"
#include "engine/ui/image.h"
#include "minigames/bar/bar_displays.h"
#include "minigames/bar/bar_minigame_controller.h"
#include "minigames/island/minigame_interaction_controller_base.h"
#include "platform/random.h"
#include "services/camera/camera_drag.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"

REGISTER_TYPE(DaziBarUI);

void DaziBarUI::Describe(Type<DaziBarUI>& type) {
  using Self = DaziBarUI;
  type.Field("slots", &Self::slots).Field("shellsImageFill", &Self::shellsImageFill);
  type.Field("barOrder", &Self::barOrder).Field("goodAnswerProb", &Self::goodAnswerProb);
  type.Field("timeForEntry", &Self::timeForEntry).Field("interactionButton", &Self::interactionButton);
  type.Field("anim", &Self::anim);
  type.Operation("MinigameShouldDismiss", &Self::MinigameShouldDismiss)
      .Operation("OnUserTapAnimationEnds", &Self::OnUserTapAnimationEnds)
      .Operation("OnAnimationBarBump", &Self::OnAnimationBarBump)
      .Operation("OnFeedbackAnimationEnds", &Self::OnFeedbackAnimationEnds);
}

void DaziBarUI::Configure(BarMinigameController& controller) {
  if (!anim) anim = GetNode().Get<Animator>();
  minigameController = controller;
  interactionButton->onDown.Add(this, [this](PointerEvent&) { OnUserInteraction(); });
}

void DaziBarUI::OnAppear() {
  shellsImageFill->SetFillAmount(0);
  interactionButton->GetNode().SetActive(false);
}

void DaziBarUI::OnDisappear() { GetNode().SetActive(false); }

void DaziBarUI::MinigameShouldDismiss() {
  if (!gameInteractionController) return;
  gameInteractionController->OnMinigameEnd();
  Vesk::CameraDrag()->ResetToStateBeforeFocusSmoothly();
  StopAllRoutines();
}

void DaziBarUI::HideSlots() {
  for (const Handle<MixerSlot>& slot : slots) slot->GetNode().SetActive(false);
}

void DaziBarUI::ClearMixer() {
  HideSlots();
  // Wins are back at zero after a payout, so the full bar is emptied here, when the next order
  // begins. Progress short of a reward stays visible.
  if (currentUserWins == 0) shellsImageFill->SetFillAmount(0);
}

void DaziBarUI::SetOrder(const std::vector<BarIngredient>& order) {
  ingredients = order;
  barOrder->Show(order);
}

void DaziBarUI::StartMixerLoopOnPosition(int slot) {
  // One cycle runs at a time; two would both write currentShowedIngredient, and the choice might
  // not match the picture.
  slotCycle.Stop();
  slotCycle = Start(LoopOverSlot(slot));
  interactionButton->GetNode().SetActive(true);
}

Routine DaziBarUI::LoopOverSlot(int slot) {
  currentPosition = slot;
  while (true) {
    const int decoys = Random::Range(static_cast<int>(goodAnswerProb.x), static_cast<int>(goodAnswerProb.y));
    // The last pass, where shown equals decoys, gives the right ingredient. With 2 decoys, passes
    // 0 and 1 show wrong ones and pass 2 the right one; then a new number is drawn.
    for (int shown = 0; shown <= decoys; ++shown) {
      currentShowedIngredient = shown < decoys ? PickDecoy(slot) : ingredients.at(slot);
      slots.at(slot)->Show(*currentShowedIngredient);
      PlayInterfaceSound("BAR_ChangeIngredient");
      // Each slot has its own pace, by default 0.75, 0.5 and 0.4 seconds a picture. timeForEntry
      // needs an entry for every slot, or at() throws.
      co_await Seconds(timeForEntry.at(slot));
    }
  }
}

BarIngredient DaziBarUI::PickDecoy(int slot) const {
  std::vector<BarIngredient> decoys = minigameController->AllIngredients();
  // Drops the right answer and the picture now showing, so that a change is always visible. The
  // ingredients need at least three different ids to be sure of leaving one to pick.
  std::erase_if(decoys, [&](const BarIngredient& each) {
    return each.id == ingredients.at(slot).id ||
           (currentShowedIngredient && each.id == currentShowedIngredient->id);
  });
  return Random::Pick(decoys);
}

void DaziBarUI::OnUserInteraction() {
  // Stays hidden until the next slot starts, so a second tap cannot choose again during the
  // animation.
  interactionButton->GetNode().SetActive(false);
  slots.at(currentPosition)->HideArrow();
  // Stopping the cycle freezes currentShowedIngredient, which is not read until the tap animation
  // ends.
  slotCycle.Stop();
  PlayInterfaceSound("BAR_ChooseIngredient");
  anim->Replay("DaziBarTap");
}

void DaziBarUI::OnUserTapAnimationEnds() {
  minigameController->OnUserInteraction(currentShowedIngredient.value());
}

void DaziBarUI::OnUserVeredict(bool win) {
  anim->Replay(win ? "DaziBarSuccess" : "DaziBarFail");
  if (win) ++currentUserWins;
  PlayInterfaceSound(win ? "BAR_Sucess" : "BAR_Fail");
  HideSlots();
  barOrder->Hide();
}

void DaziBarUI::OnAnimationBarBump() {
  const int winsToReward = minigameController->WinsToReward();
  // The cast keeps the fraction: 1 win of 2 fills half the bar, where integer division would give
  // 0.
  shellsImageFill->SetFillAmount(static_cast<float>(currentUserWins) / winsToReward);
  PlayInterfaceSound("BAR_ShellBarFill");
  if (currentUserWins != winsToReward) return;
  // Only the count is reset; the bar stays full for the payout, which starts from its position.
  currentUserWins = 0;
  minigameController->RewardUser(shellsImageFill->GetNode().Position());
}

void DaziBarUI::OnFeedbackAnimationEnds() { minigameController->ReStartLoop(); }
