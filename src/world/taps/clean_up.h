#pragma once

#include "game/taps/narrative_interaction_controller.h"

// A mess of several objects. Once all are cleared it pays a few shells, and its activity is gone for good.
class TapableInteractivitiesController : public NarrativeInteractionController {
 public:
  static void Describe(Type<TapableInteractivitiesController>& type);

  void TapableObjectOut(const PointerEvent& event);
  void PlaySmallParticle(const PointerEvent& event);
  void CalculateOutcome();

  void OnFirstFrame() override;

 private:
  int tapableObjects = 3;
  // Never reached: the most that it pays is one less.
  int maxShellsGiveAway = 3;
  int activityIdToResetAppearDate = 0;
  Handle<ParticleEmitter> tapParticlesSmall;

  int tapCounter = 0;
  PointerEvent touchData;
};

// One object of such a mess. It shakes until it has been tapped often enough.
class TapableObjectBase : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<TapableObjectBase>& type);

  void SetInteractionController(TapableInteractivitiesController* controller) {
    interactionController = controller;
  }
  void TurnOff();

  void OnPointerClick(PointerEvent& event) override;

 private:
  int tapsNeededToClear = 3;
  Handle<TapableInteractivitiesController> interactionController;
  int count = 0;
};
