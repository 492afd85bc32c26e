#pragma once

#include <vector>

#include "minigames/bar/bar_ingredient.h"

class Animator;
class BarInteractionController;
class DaziBarUI;

// The rules of the bar: an order of three ingredients, kept one slot at a time, and then judged.
class BarMinigameController : public Component {
 public:
  static void Describe(Type<BarMinigameController>& type);

  void Configure(BarInteractionController& controller, DaziBarUI& ui);
  // Takes the next order.
  void ReStartLoop();
  // The player has kept this for the slot that is being filled.
  void OnUserInteraction(const BarIngredient& ingredient);
  void RewardUser(Vec3 origin);

  const std::vector<BarIngredient>& AllIngredients() const { return allIngredients; }
  int WinsToReward() const;

 private:
  Routine DoStartGameLoop();

  std::vector<BarIngredient> allIngredients;
  float timeToStartGameLoop = 1.5f;
  Handle<Animator> anim;
  Handle<BarInteractionController> interactionController;
  Handle<DaziBarUI> gameUI;
  int currentChangingSlot = 0;
  std::vector<BarIngredient> challengeIngredients;
  std::vector<BarIngredient> userSelectedIngredients;
};
