#include "engine/input/pointer_event.h"
#include "framework/time/n_time_manager.h"
#include "platform/preferences.h"
#include "world/farm/crab_booster.h"
#include "world/farm/shell_farm_interaction_controller.h"
#include "world/island_fixture.h"

namespace {

int BoosterListenersOf(const Object* owner) {
  int count = 0;
  kCrabBooster.Body()->ChangeVariableEvent.ForEach([&](const Callback<void()>& listener) {
    if (listener.Target() == dynamic_cast<const void*>(owner)) ++count;
  });
  return count;
}

using FarmTest = IslandTest;

TEST_F(FarmTest, TheFarmAndTheCrabsFollowTheBoosterOnceAndOnlyWhileTheyLive) {
  StartAfterTutorial();
  kCrabBooster.SetValue(1);
  NSceneManager::ChangeToScene(1, std::vector{1001, 1012});
  Wait(2);
  Handle<NZukiholmInteractionController> farm = Spawned(1001), crabs = Spawned(1012);
  ASSERT_TRUE(farm && crabs);

  // Every shell shown again starts the farm afresh.
  dynamic_cast<ShellFarmInteractionController&>(*farm).HideShells(true, false);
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

// A streak of harvests lengthens the wait up to five hours; a stored streak that no play gives starts from
// the nearest end, and cannot overflow.
TEST_F(FarmTest, AStreakOutsideItsRangeWaitsAsItsNearestEnd) {
  StartAfterTutorial();
  NSceneManager::ChangeToScene(1, std::vector{1001});
  Wait(2);
  Handle<NZukiholmInteractionController> farm = Spawned(1001);
  ASSERT_TRUE(farm);
  const struct { int stored, minutes, next; } cases[] = {{2, 120, 3}, {INT_MAX, 300, 5}, {-7, 60, 1}};
  for (const auto& c : cases) {
    ShellFarmInteractionController::SetTaps(10);
    ShellFarmInteractionController::harvestDate.SetValue(NTimeManager::CurrentTime().AddMinutes(-1));
    ShellFarmInteractionController::lastharvestDate.SetValue(NTimeManager::CurrentTime());
    Preferences::SetInt("ConcurrentShellFarmTaps", c.stored);
    farm->SetInteractionState(true);
    PointerEvent tap;
    tap.pressedNode = &farm->GetNode();
    farm->OnPointerClick(tap);
    EXPECT_EQ(ShellFarmInteractionController::LastCoolDownInMinutes(), c.minutes) << c.stored;
    EXPECT_EQ(Preferences::GetInt("ConcurrentShellFarmTaps"), c.next) << c.stored;
  }
}

}  // namespace
