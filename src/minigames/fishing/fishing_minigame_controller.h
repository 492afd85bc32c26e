#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

class FishingInteractionController;
class FishingTapController;

// The strike: a circle shrinks towards a ring, and a tap while it lies on the ring lands the catch.
class FishingMinigameController : public Component {
 public:
  static void Describe(Type<FishingMinigameController>& type);

  void UserInteractionStart();
  void SetEnableStatus(bool shown);
  bool IsInsideBand() const;
  void OnWarningTap();

  void OnWake() override;
  void OnUpdate() override;

  Handle<FishingInteractionController> interactionController;

 private:
  void TintCircles();

  Handle<Node> gameCircle;
  Handle<Node> targetCircle;
  Handle<Node> referenceCenter;
  float toleranceDistance = 0;
  // Scale lost each second.
  float reductionSpeed = 0;
  Color insideColor{0, 1, 0, 1};
  Handle<FishingTapController> tapController;
  bool minigameRunning = false;
  Vec3 initialGameCircleScale{1};
};

// The area that takes the strike's tap.
class FishingTapController : public Component, public PointerDownHandler {
 public:
  void PrepareForUserInteraction(bool ready);

  void OnWake() override { PrepareForUserInteraction(false); }
  void OnPointerDown(PointerEvent&) override { controller->OnWarningTap(); }

  Handle<FishingMinigameController> controller;
};
