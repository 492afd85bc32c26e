/*
 * Plays two stretches of the whole game, started with its tutorial already finished. The first
 * changes scenes to see that two activities subscribe to the crab booster once and let go of it
 * when destroyed. The second drags the photo camera's frame with simulated input, through a resize
 * and against the screen's edge.
 */
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "game/taps/n_zukiholm_interaction_controller.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "support/engine_test.h"
#include "support/real_input.h"
#include "world/farm/crab_booster.h"
#include "world/farm/shell_farm_interaction_controller.h"
#include "world/photo/picture_camera.h"

namespace {

using enum TutorialKeys;

class FarmAndCameraTest : public EngineTest {
 public:
  // The states are set before the game scene is spawned, so that it starts up with the tutorial
  // already behind it.
  void StartAfterTutorial() {
    for (const TutorialKeys key : {IntroVideo, CabinIntro, ShellFarm, SceneChange, TownIntro, Pelican,
                                   FinishTutorial, TownFirstTime, CabinFirstTime})
      TutorialManager::SetState(key, Quenlow::TutorialBlockStateType::Finished, true);
    Spawn("extends: Scenes/Game");
    Wait(1);
  }

  // Gives null both when the scene shows no such activity and when the activity's node has no tap
  // handler. A current scene must exist.
  NZukiholmInteractionController* Spawned(int activityId) {
    const auto* activity = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(activityId);
    return activity ? activity->GetNode().Get<NZukiholmInteractionController>() : nullptr;
  }

  // Casting to const void* gives the address of the whole object, whichever base the pointer came
  // through, so it can be compared with the listener's target.
  static int BoosterListenersOf(const Object* owner) {
    int count = 0;
    kCrabBooster.Body()->ChangeVariableEvent.ForEach([&](const Callback<void()>& listener) {
      if (listener.Target() == dynamic_cast<const void*>(owner)) ++count;
    });
    return count;
  }

  RealInput input{*this};
};

TEST_F(FarmAndCameraTest, TheFarmAndTheCrabsFollowTheBoosterOnceAndOnlyWhileTheyLive) {
  StartAfterTutorial();
  kCrabBooster.SetValue(1);
  NSceneManager::ChangeToScene(1, std::vector{1001, 1012});
  Wait(2);
  // Handles, because the scene change below destroys both objects and the test then asks whether
  // they are gone.
  Handle<NZukiholmInteractionController> farm = Spawned(1001), crabs = Spawned(1012);
  ASSERT_TRUE(farm && crabs);

  // Every shell shown again starts the farm afresh.
  dynamic_cast<ShellFarmInteractionController&>(*farm).HideShells(true, false);
  // Exactly one: none would mean a lost subscription, two that the restart subscribed again
  // without letting go of the first.
  EXPECT_EQ(BoosterListenersOf(farm.Get()), 1);
  EXPECT_EQ(BoosterListenersOf(crabs.Get()), 1);

  NSceneManager::ChangeToScene(2);
  Wait(2);
  ASSERT_FALSE(farm || crabs);
  // A listener left behind would reach a destroyed object, which the test reports as an error.
  kCrabBooster.SetValue(0);
  kCrabBooster.SetValue(1);
  Frames(2);
}

TEST_F(FarmAndCameraTest, TheFrameKeepsToTheFingerThroughAResizeAndLeavesAnEdgeAtOnce) {
  StartAfterTutorial();
  World::Find<PictureCamera>()->ShowCamera();
  Frames(2);
  Node& frame = *World::FindByName("Viewfinder");
  const auto at = [&] { return Vec2(frame.Position()); };
  const Vec2 start = at();
  ASSERT_NEAR(start.x, Screen::Size().x / 2, 1);

  // Held off centre, the frame follows the finger and keeps its offset when W makes it bigger.
  const Vec2 finger = start + Vec2(40, -30);
  // Steps are counted from the pressing point, so step 3 lies 30 right of it and 24 along y.
  const auto fingerAt = [&](int step) { return finger + Vec2(10, 8) * float(step); };
  input.Press(finger);
  for (int i = 1; i <= 3; ++i) input.Move(fingerAt(i));
  // The offset is measured, not assumed to be zero, and must hold to within 1 while the frame
  // grows.
  const Vec2 held = at() - fingerAt(3);
  EXPECT_GT(glm::length(at() - start), 5);
  input.Move(fingerAt(4));
  input.Press(Key::W);
  for (int i = 5; i <= 9; ++i) {
    input.Move(fingerAt(i));
    EXPECT_NEAR(at().x - fingerAt(i).x, held.x, 1) << i;
    EXPECT_NEAR(at().y - fingerAt(i).y, held.y, 1) << i;
  }

  // Far past the right edge it stops there, and comes back with the first move the other way.
  input.Move(fingerAt(9) + Vec2(Screen::Size().x, 0));
  const float edge = at().x;
  // The position is the frame's middle, so half its scaled width is added to reach its right side.
  EXPECT_LT(edge + frame.Get<UiRect>()->Size().x / 2 * frame.Scale().x, Screen::Size().x);
  // The finger goes back 25 from its farthest point, still well beyond the edge, and the frame
  // must follow by 25 at once instead of waiting for the finger to return to it.
  input.Move(fingerAt(9) + Vec2(Screen::Size().x - 25, 0));
  EXPECT_NEAR(at().x, edge - 25, 1);
  input.Release(fingerAt(9) + Vec2(Screen::Size().x - 25, 0));
}

}  // namespace
