#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "narrative/inventory/inventory_type.h"

class Animator;
class Button;
class SpriteView;
class TextView;

struct WheelSlice {
  static void Describe(Type<WheelSlice>& type);

  float probability = 0;
  // The wheel's angle when this slice is under the pointer, and how far from it a spin may stop.
  float centerAngle = 0;
  float maxAngleOffset = 0;
  // Currency pays shells and Items an item. Any other pays nothing.
  eInventoryType invType = eInventoryType::Currency;
  int itemId = 0;
  int amount = 0;
  Sprite rewardIcon;
};

// The prize wheel: a ticket buys a spin. The prize is drawn and paid as the spin starts, so that leaving the
// game cannot lose it.
class SpinningWheel : public Component {
 public:
  static void Describe(Type<SpinningWheel>& type);

  void PayForSpin();
  void Close();
  // Draws the slice, and gives the angle to stop at.
  float GetTargetAngle();
  // The slice that a draw from 0 to 1 lands on, walking the slices from the least likely.
  int SliceIndexAt(float draw) const;
  const WheelSlice& SelectedSlice() const { return slices.at(selectedSliceIndex); }
  // From the least likely, once the wheel has had its first frame.
  const std::vector<WheelSlice>& Slices() const { return slices; }
  static int Progress();
  static void SetProgress(int value);

  void OnFirstFrame() override;

 private:
  void Spin();
  void GiveReward();
  void OnSpinComplete();
  void RevealReward();
  void EnableSpinButton() { EnableButtons(true); }
  void EnableButtons(bool enable);
  void ShowTickets();

  int additionalSpins = 3;
  float spinDuration = 5;
  Handle<Node> wheelPivot;
  Handle<TextView> ticketDisplay, amountRewarded;
  std::vector<WheelSlice> slices;
  Handle<Animator> rewardAnimation;
  Handle<SpriteView> rewardIcon;
  Handle<Button> spinButton, closeButton;
  bool isSpinning = false;
  int selectedSliceIndex = 0;
};
