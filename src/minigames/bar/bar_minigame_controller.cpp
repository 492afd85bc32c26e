/*
 * Draws an order, collects what the player keeps for each slot and judges the result. The UI
 * drives it: each tap reports an ingredient, which either starts the next slot or brings the
 * verdict, and the end of the feedback animation asks for another round. Configure must run before
 * a round, as it supplies the UI.
 */
#include "minigames/bar/bar_minigame_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/rewards/shell_burst.h"
#include "minigames/bar/bar_interaction_controller.h"
#include "minigames/bar/dazi_bar_ui.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/random.h"
#include "services/hub/interface_sound.h"

namespace {
constexpr size_t kIngredientsInADrink = 3;
constexpr DailyItemStruct kWage{static_cast<int>(eInventoryType::Currency), 0, 1};
}  // namespace

REGISTER_TYPE(BarMinigameController);

void BarIngredient::Describe(Type<BarIngredient>& type) {
  type.Field("id", &BarIngredient::id).Field("sprite", &BarIngredient::sprite);
}

void BarMinigameController::Describe(Type<BarMinigameController>& type) {
  using Self = BarMinigameController;
  type.Field("allIngredients", &Self::allIngredients).Field("anim", &Self::anim);
  type.Field("timeToStartGameLoop", &Self::timeToStartGameLoop);
}

void BarMinigameController::Configure(BarInteractionController& controller, DaziBarUI& ui) {
  if (!anim) anim = GetNode().Get<Animator>();
  interactionController = controller;
  gameUI = ui;
  ui.Configure(*this);
}

int BarMinigameController::WinsToReward() const { return interactionController->winsToReward; }

void BarMinigameController::ReStartLoop() { Start(DoStartGameLoop()); }

Routine BarMinigameController::DoStartGameLoop() {
  userSelectedIngredients.clear();
  gameUI->ClearMixer();
  currentChangingSlot = 0;
  // Shuffling a copy and cutting it to three gives an order with no list entry repeated, and
  // leaves allIngredients whole for the decoys. With fewer than three in the list, resize would
  // pad the order with blank ingredients.
  challengeIngredients = allIngredients;
  Random::Shuffle(challengeIngredients);
  challengeIngredients.resize(kIngredientsInADrink);
  gameUI->SetOrder(challengeIngredients);
  PlayInterfaceSound("BAR_ShakerMix");
  // The order is already on show during this wait, with the slots still hidden.
  co_await Seconds(timeToStartGameLoop);
  gameUI->StartMixerLoopOnPosition(currentChangingSlot);
}

void BarMinigameController::OnUserInteraction(const BarIngredient& ingredient) {
  userSelectedIngredients.push_back(ingredient);
  // With three slots, the picks for slots 0 and 1 move on to the next slot; the pick for slot 2
  // fails this test and goes on to be judged.
  if (currentChangingSlot + 1 < gameUI->SlotCount())
    return gameUI->StartMixerLoopOnPosition(++currentChangingSlot);

  // Order matters: ids 4, 7, 2 do not match 4, 2, 7. The lengths must match as well, so a win
  // needs as many slots as there are ingredients in the order.
  const bool win = std::ranges::equal(userSelectedIngredients, challengeIngredients, {}, &BarIngredient::id,
                                      &BarIngredient::id);
  gameUI->OnUserVeredict(win);
  anim->Replay(win ? "2097_ZukiBar_Sucess" : "2097_ZukiBar_Fail");
}

void BarMinigameController::RewardUser(Vec3 origin) {
  BarInteractionController::ItemOf(kWage)->AddPersistent(kWage.amount);
  SpawnShellBurst(origin, kWage.amount);
}
