#pragma once

#include "game/taps/narrative_interaction_controller.h"

// Zuki with his duster. During the tutorial his diary entry waits for its cue; afterwards seeing him is
// enough.
class ZukiDustInteractionController : public NarrativeInteractionController {
 public:
  static constexpr int TutorialDiaryId = 86;

  static void Describe(Type<ZukiDustInteractionController>& type);

  void Init() override;
  void UnlockTutorialDiary() { Start(UnlockDiary(TutorialDiaryId)); }
};
