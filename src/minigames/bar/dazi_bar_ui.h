#pragma once

#include <optional>
#include <vector>

#include "minigames/bar/bar_ingredient.h"
#include "minigames/island/minigame_ui_base.h"

class Animator;
class BarMinigameController;
class BarOrder;
class Image;
class MixerSlot;
class PointerTrigger;
struct PointerEvent;

// The bar's mixer: the order, three slots that run through ingredients until the button stops them, and the
// bar that fills towards a shell. Events in its animations move the game on.
class DaziBarUI : public MinigameUIBase {
 public:
  static void Describe(Type<DaziBarUI>& type);

  void Configure(BarMinigameController& controller);
  void OnAppear() override;
  void OnDisappear() override;
  void MinigameShouldDismiss() override;

  int SlotCount() const { return static_cast<int>(slots.size()); }
  void ClearMixer();
  void SetOrder(const std::vector<BarIngredient>& order);
  void StartMixerLoopOnPosition(int slot);
  void OnUserInteraction();
  void OnUserVeredict(bool win);

  void OnUserTapAnimationEnds();
  void OnAnimationBarBump();
  void OnFeedbackAnimationEnds();

 private:
  Routine LoopOverSlot(int slot);
  BarIngredient PickDecoy(int slot) const;
  void HideSlots();

  std::vector<Handle<MixerSlot>> slots;
  Handle<Image> shellsImageFill;
  Handle<BarOrder> barOrder;
  // How many decoys come before the right ingredient: from x up to, but not including, y.
  Vec2 goodAnswerProb{1};
  std::vector<float> timeForEntry{0.75f, 0.5f, 0.4f};
  Handle<PointerTrigger> interactionButton;
  Handle<Animator> anim;
  Handle<BarMinigameController> minigameController;
  RoutineHandle slotCycle;
  std::optional<BarIngredient> currentShowedIngredient;
  int currentUserWins = 0;
  int currentPosition = 0;
  std::vector<BarIngredient> ingredients;
};
