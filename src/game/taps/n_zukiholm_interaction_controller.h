#pragma once

#include "narrative/activities/n_interaction_controller.h"

class ParticleEmitter;
class ParticleGroup;

// The base of the island's tap handlers. Appearing may unlock a diary entry or plan another activity; a tap
// may sparkle; and it takes no taps while a minigame is played on some other activity.
class NZukiholmInteractionController : public NInteractionController {
 public:
  static void Describe(Type<NZukiholmInteractionController>& type);

  void Init() override;
  // Starts the routine below with diaryIDToUnlock.
  void UnlockDiary() { Start(UnlockDiary(diaryIDToUnlock)); }
  // A frame later, and only while diaryIDToUnlock is not negative.
  Routine UnlockDiary(int id);
  // At that point of the screen.
  virtual void PlayTapParticle(float x, float y);

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnMinigameStart(int activityId) { StandBackFor(activityId, true); }
  virtual void OnMinigameEnds(int activityId) { StandBackFor(activityId, false); }

 protected:
  NZukiholmInteractionController() = default;

  // 0 without an activity.
  int ActivityId() const;

  bool unlockDiaryOnInit = false;
  int diaryIDToUnlock = -1;
  bool setActivityDateOnInit = false;
  int activityIDToSet = 0;
  int daysFromNowToAppear = 0;
  int hoursFromNowToAppear = 0;
  int minutesFromNowToAppear = 0;
  Handle<ParticleEmitter> tapParticle;
  Handle<ParticleGroup> tapParticleGroup;

 private:
  void PlanActivity() const;
  void StandBackFor(int minigameActivityId, bool playing);
};
