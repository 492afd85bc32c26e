#include <gmock/gmock.h>

#include "cook/check.h"
#include "cook/sources.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using StoryBlocksTest = EngineTest;

// Stories are still being written, so a story cheat without its block is a warning that counts them.
TEST_F(StoryBlocksTest, TheStoryCheatsBlocksThatTheFlowchartLacksAreCountedInOneWarning) {
  const TemporaryFolder folder;
  ASSERT_TRUE(Files::Write(folder.Path() / "Game.yaml", R"(
children:
  VeskFlowchartCheats: {VeskFlowchart: {blocks: {ResetOtto: [], FinishOttoIntro: [], Unrelated: []}}}
  Box: {ZukiPasswordController: {}}
)"));
  Sources sources(folder.Path());
  CheckResources(sources);

  EXPECT_THAT(sources.problems.Lines(), IsEmpty());
  ASSERT_THAT(sources.problems.Warnings(),
              ElementsAre(AllOf(HasSubstr("Game.yaml:4: warning: 48 block names without a record: "
                                          "VeskFlowchartCheats/FinishOttoTier1,"),
                                HasSubstr("VeskFlowchartCheats/ResetSeasonalSeller"))));
  EXPECT_THAT(sources.problems.Warnings()[0], Not(HasSubstr("ResetOtto")));
}

}  // namespace
