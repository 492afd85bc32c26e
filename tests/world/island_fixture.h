#pragma once

#include "game/taps/n_zukiholm_interaction_controller.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "support/engine_test.h"

// The whole game, with the opening tutorial behind it.
class IslandTest : public EngineTest {
 public:
  void StartAfterTutorial() {
    using enum TutorialKeys;
    for (const TutorialKeys key : {IntroVideo, CabinIntro, ShellFarm, SceneChange, TownIntro, Pelican,
                                   FinishTutorial, TownFirstTime, CabinFirstTime})
      TutorialManager::SetState(key, Quenlow::TutorialBlockStateType::Finished, true);
    Spawn("extends: Scenes/Game");
    Wait(1);
  }

  // The tap handler of an activity that the current scene shows, if it does.
  static NZukiholmInteractionController* Spawned(int activityId) {
    const auto* activity = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activityId);
    return activity ? activity->GetNode().Get<NZukiholmInteractionController>() : nullptr;
  }
};
