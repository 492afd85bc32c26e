/*
 * Writes a resource file whose cheats flowchart has three blocks, checks the folder and reads the
 * problems gathered in the sources.
 */
#include <gmock/gmock.h>

#include "cook/check.h"
#include "cook/sources.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

using StoryBlocksTest = EngineTest;

// A story cheat whose block the cheats flowchart lacks would do nothing when a tester types its code.
TEST_F(StoryBlocksTest, AStoryCheatWithoutItsBlockStopsTheBuild) {
  const TemporaryFolder folder;
  ASSERT_TRUE(Files::Write(folder.Path() / "Game.yaml", R"(
children:
  VeskFlowchartCheats: {VeskFlowchart: {blocks: {ResetOtto: [], FinishOttoIntro: [], Unrelated: []}}}
  Box: {ZukiPasswordController: {}}
)"));
  Sources sources(folder.Path());
  CheckResources(sources);

  EXPECT_THAT(sources.problems.Lines(),
              Contains(HasSubstr("Game.yaml:4: unknown block \"VeskFlowchartCheats/FinishOttoTier1\"")));
  EXPECT_THAT(sources.problems.Lines(), Contains(HasSubstr("VeskFlowchartCheats/ResetSeasonalSeller")));
  // ResetOtto is among the blocks, so no problem may name it.
  EXPECT_THAT(sources.problems.Lines(), Each(Not(HasSubstr("block \"VeskFlowchartCheats/ResetOtto\""))));
}

}  // namespace
