#include <algorithm>
#include <functional>

#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "framework/save/persistent_variable.h"
#include "minigames/fishing/fishing_interaction_controller.h"
#include "minigames/totem/evaluator.h"
#include "minigames/totem/rotate_cylinder.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/inventory/inventory_item_base.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "support/engine_test.h"

namespace {

using PastimesTest = EngineTest;

TEST_F(PastimesTest, FishingPoolsFollowTheCountOfCatches) {
  Spawn("extends: Scenes/Game");
  Wait(2);
  const PersistentVariable<int> catches("System", "1029_Usertaps");
  const auto prize = [](int id) { return std::vector<DailyItemStruct>{{1, id, 1}}; };
  constexpr int kSnorkel = 13;
  FishingInteractionController fishing;
  fishing.maxGamesForOverUse = 2;
  fishing.rewards = {{0, eInventoryType::Items, RewardPoolChunkType::Base, prize(39)},
                     {kSnorkel, eInventoryType::Items, RewardPoolChunkType::Required, prize(45)},
                     {0, eInventoryType::Items, RewardPoolChunkType::OverUse, prize(30)}};
  fishing.rewards[0].gameUsageRange = {0, 9};
  fishing.rewards[2].gameUsageRange = {2, 3};

  fishing.ConfigureRewards();
  EXPECT_EQ(fishing.rewardPool.size(), 1u);
  FishingInteractionController::ItemOf(prize(kSnorkel)[0])->AddPersistent(1);
  fishing.ConfigureRewards();
  EXPECT_EQ(fishing.rewardPool.size(), 2u);

  // -1 stands for no catch.
  catches.SetValue(1);
  for (const int expected : {39, 30, 30, -1}) {
    fishing.ConfigureRewards();
    const auto reward = fishing.SelectReward();
    EXPECT_EQ(reward ? reward->itemId : -1, expected);
  }
  EXPECT_EQ(catches.Value(), 4);
}

TEST_F(PastimesTest, ACatchIsPaidAtOnceAndAMissIsNot) {
  Spawn("extends: Scenes/Game");
  Wait(2);
  constexpr int kFishing = 1029;
  NSceneManager::ChangeToSceneWithoutTransition(1, std::vector{kFishing}, true);
  Node& angler = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(kFishing)->GetNode();
  auto& fishing = *angler.Get<FishingInteractionController>();
  constexpr DailyItemStruct kThreeFish{1, 39, 3};
  fishing.rewardPool = {kThreeFish};

  fishing.OnUserInteractionEnds(false);
  EXPECT_EQ(fishing.ItemOf(kThreeFish)->GetUnitsFromSaveManager(), 0);
  fishing.OnUserInteractionEnds(true);
  EXPECT_EQ(fishing.ItemOf(kThreeFish)->GetUnitsFromSaveManager(), 3);
}

// Whether a collider could take a tap, seen at moments that come before a frame's taps: the first frame of
// what was spawned before it, then each fixed step.
class TapWindow : public Component {
 public:
  Handle<Collider> watched;
  std::vector<bool> open;

 private:
  void OnFirstFrame() override { open.push_back(watched->IsEnabled()); }
  void OnFixedStep() override { open.push_back(watched->IsEnabled()); }
};
REGISTER_TYPE(TapWindow);

// The bar's shift and Brad, on the beach.
constexpr int kShift = 3097;
constexpr int kBrad = 3441;

// The game on the beach, with one activity spawned there.
NSceneController& BeachWith(EngineTest& test, int activity) {
  test.Spawn("extends: Scenes/Game");
  test.Wait(2);
  NSceneManager::ChangeToSceneWithoutTransition(3, std::vector{activity}, true);
  return *NSceneManager::CurrentScene();
}

TEST_F(PastimesTest, ThoseSpawnedAfterTheBarStandBackToo) {
  NSceneController& beach = BeachWith(*this, kShift);
  beach.LoadAcitivitiesWithoutTransition({kBrad});
  TapWindow& window = *Spawn("TapWindow: {}").Get<TapWindow>();
  window.watched = beach.GetGeneratedActivityControllerById(kBrad)->GetNode().Get<Collider>();
  Frames(3);
  EXPECT_THAT(window.open, testing::AllOf(testing::SizeIs(testing::Ge(2)), testing::Each(false)));
}

TEST_F(PastimesTest, WhatIsOnTheBeachStandsBackTheMomentTheBarIsSetUp) {
  NSceneController& beach = BeachWith(*this, kBrad);
  Frames(2);
  const Collider& brad = *beach.GetGeneratedActivityControllerById(kBrad)->GetNode().Get<Collider>();
  ASSERT_TRUE(brad.IsEnabled());
  beach.LoadAcitivitiesWithoutTransition({kShift});
  EXPECT_FALSE(brad.IsEnabled());
}

// Leaving takes one off whether or not the face was counted, so a scramble can undo a count it never made.
TEST_F(PastimesTest, ATotemFaceSpinningPastTakesOneOffButNeverGoesBelowNought) {
  Node& totem = Spawn(R"(
children:
  Grip: {BoxCollider: {}}
  Resting:
    RotateCylinder: {collider: Grip}
    SetCylinderFaces: {sides: [Resting/typeA]}
    children: {typeA: {position: [0, 0, -1], FaceProperties: {}}}
  Spinning:
    RotateCylinder: {collider: Grip}
    SetCylinderFaces: {sides: [Spinning/typeA]}
    children: {typeA: {position: [0, 0, 1], FaceProperties: {}}}
  Front: {position: [0, 0, -1], Evaluator: {cylinderFaces: [Resting, Spinning]}}
)");
  Evaluator& evaluator = *totem.GetInChildren<Evaluator>();
  evaluator.SetSolution(TotemManager::TotemFace::typeA);
  Frames(5);
  ASSERT_EQ(evaluator.Count(), 1);

  // Nine quarter turns or more from the back pass the front at least twice.
  RotateCylinder& spinning = *totem.FindChild("Spinning")->Get<RotateCylinder>();
  spinning.RandomizeColumns();
  std::vector<int> counts;
  for (int frame = 0; frame < 600 && spinning.IsRotating(); ++frame) {
    Frames();
    counts.push_back(evaluator.Count());
  }
  ASSERT_FALSE(spinning.IsRotating());
  EXPECT_THAT(counts, testing::Contains(0));
  EXPECT_TRUE(std::ranges::is_sorted(counts, std::greater()));
  EXPECT_THAT(counts, testing::Each(testing::Ge(0)));

  // Only a face that comes to rest in front is counted again.
  Frames(2);
  const bool inFront = spinning.GetNode().Child(0).Position().z < -0.5f;
  EXPECT_EQ(evaluator.Count(), inFront ? 1 : 0);
}

// A correct answer blocks the columns until the next scramble is over, even when a turn ends meanwhile.
TEST_F(PastimesTest, ABlockedTotemColumnWaitsForTheNextScramble) {
  Node& column = Spawn(R"(
children:
  Grip: {BoxCollider: {}}
  Column: {RotateCylinder: {collider: Grip, rotationTime: 0.3, randomRotationTime: 0.5}}
)");
  RotateCylinder& cylinder = *column.FindChild("Column")->Get<RotateCylinder>();
  const Collider& grip = *column.FindChild("Grip")->Get<Collider>();

  cylinder.StartRotation(1, 0.3f);
  cylinder.Block();
  Wait(0.6f);
  EXPECT_FALSE(grip.IsEnabled()) << "the turn's end lifted the block";

  cylinder.RandomizeColumns();
  EXPECT_FALSE(grip.IsEnabled());
  for (int frame = 0; frame < 600 && cylinder.IsRotating(); ++frame) Frames();
  EXPECT_TRUE(grip.IsEnabled());
}

}  // namespace
