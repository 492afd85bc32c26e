/*
 * Asks a spawned stage with two named anchors where an actor stands and how large, and checks that
 * an unknown place name is an error.
 */
#include "dialogue/stage/n_stage_controller.h"
#include "support/engine_test.h"

namespace {

using StageTest = EngineTest;

TEST_F(StageTest, ActorsStandAtTheAnchorOfTheirPlaceOrElseAtTheStage) {
  const NStageController& stage = *Spawn(R"(
position: [1, 2, 3]
NStageController: {positions: {Right: Far, Left: Near}}
children:
  Near: {position: [-4, 0], scale: 2}
  Far: {position: [4, 0]})")
                                       .Get<NStageController>();
  // Left adds the anchor's offset to the stage, 1 - 4 = -3, and takes its scale of 2. Center has
  // no anchor and falls back to the stage itself.
  const struct {
    ScreenAlign place;
    Vec3 position, scale;
  } cases[] = {{ScreenAlign::Left, {-3, 2, 3}, Vec3(2)},
               {ScreenAlign::Right, {5, 2, 3}, Vec3(1)},
               {ScreenAlign::Center, {1, 2, 3}, Vec3(1)}};
  for (const auto& [place, position, scale] : cases) {
    SCOPED_TRACE(EnumName(place));
    EXPECT_EQ(stage.GetStagePosition(place), position);
    EXPECT_EQ(stage.GetStagePositionScale(place), scale);
  }
}

TEST_F(StageTest, APlaceThatIsNoPlaceIsRefused) {
  ExpectError("Middle");
  Spawn("{NStageController: {positions: {Middle: Spot}}, children: {Spot: {}}}");
}

}  // namespace
