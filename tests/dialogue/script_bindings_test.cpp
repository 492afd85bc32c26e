/*
 * Checks how scripts reach what lies outside them: saved variables by path, dates by the game's
 * clock, and texts and block names at cooking time. The first two tests run blocks in a spawned
 * flowchart, while the last writes sources to a temporary folder and reads the problems reported,
 * without running a script.
 */
#include <fstream>

#include "cook/check.h"
#include "cook/sources.h"
#include "flowchart/commands/set_variable.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

namespace {

using Quenlow::TimeManager::NTimeManager;
using testing::HasSubstr;
using ScriptBindingsTest = EngineTest;

TEST_F(ScriptBindingsTest, ASavedVariableLivesOnlyInTheSave) {
  Node& node = Spawn("Flowchart: {blocks: {Init: [{Set: $Currency/Currency_0_Shells += 5}]}}");
  Flowchart& script = *node.Get<Flowchart>();
  int changes = 0;
  SetVariable::ChangeIntegerEvent().Add([&] { ++changes; });
  SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", 20);
  script.ExecuteBlock("Init");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(script.FindBlock("Init")->Commands()[0]->GetSummary(), "Currency:Currency_0_Shells += 5");

  node.SetActive(false);
  node.SetActive(true);
  // Switching the node off and on, or destroying a copy of it, could put a flowchart's own value
  // over the saved one. After the restart the save must still hold 20 + 5 = 25.
  Instantiate(node).Destroy();
  Restart();
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_Shells"), 25);
}

TEST_F(ScriptBindingsTest, DatesFollowTheGameClock) {
  Flowchart& script = *Spawn(R"(
Flowchart:
  variables: {due: {type: DateTime}, late: false}
  blocks:
    Init: [{Set: {variable: $due, DateNow: true, Today: true}}, {Set: $due -= 2 Hours}]
    Test: [{If: $due < now, then: [{Set: $late = true}]}])")
                           .Get<Flowchart>();
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(-3));
  script.ExecuteBlock("Init");
  // Three days back are 72 hours, and the script takes off 2 more. DateNow wins over Today, or the
  // result would count from midnight.
  EXPECT_EQ(script.GetDateTimeVariable("due"), Clock::Now().AddHours(-74));
  // Four days back the game's now lies before due, so it is not late yet; with no shift it is.
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(-4));
  script.ExecuteBlock("Test");
  EXPECT_FALSE(script.GetBooleanVariable("late"));
  NTimeManager::OverwriteCurrentTime({});
  script.ExecuteBlock("Test");
  EXPECT_TRUE(script.GetBooleanVariable("late"));
}

TEST(ScriptCookingTest, SlipsInTheWordsAreReportedWithTheirLine) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() / "Texts");
  std::ofstream(folder.Path() / "Texts/Languages.yaml") << "languages: [{code: en}, {code: es}]";
  std::ofstream(folder.Path() / "Script.yaml") << R"(Flowchart:
  blocks:
    Init:
      - Say: Fine | Bien
      - Say: Only English
      - Say: "{%No_Key}"
      - Say: Hello {$nobody} | Hola
      - Menu:
          - Fine | Bien: Nowhere
)";
  Sources sources(folder.Path());
  sources.documents.erase("Texts/Languages");
  CheckResources(sources);
  EndRunState();
  EXPECT_THAT(sources.problems.Lines(),
              testing::UnorderedElementsAre(HasSubstr("Script.yaml:5: \"Only English\" has no Spanish"),
                                            HasSubstr("Script.yaml:6: unknown text key"),
                                            HasSubstr("Script.yaml:7: unknown variable"),
                                            HasSubstr("Script.yaml:9: unknown block")));
}

}  // namespace
