/*
 * Checks the scan that finds resource names spelled out in C++ sources. Each test writes small
 * sources, and records where it needs them, declares further names by hand and calls
 * ExpectCodeNames, which notes what the code refers to. Compare then sets those names against the
 * known ones and reports the unknown, so it has to come after both the declarations and the scan.
 */
#include "cook/code_names.h"

#include <gmock/gmock.h>

#include "cook/sources.h"
#include "platform/files.h"

namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(CodeNamesTest, ANameTheCodeSpellsOutWithoutARecordIsBlamedOnItsLine) {
  const TemporaryFolder folder;
  const std::filesystem::path resources = folder.Path() / "resources", code = folder.Path() / "src";
  std::filesystem::create_directories(resources / "Popups");
  std::filesystem::create_directories(code / "game");
  // The file itself makes the popup known; no popup is declared by hand below.
  ASSERT_TRUE(Files::Write(resources / "Popups/Letter.yaml", "active: false"));
  ASSERT_TRUE(Files::Write(code / "game/a.cpp", R"(
const PersistentVariable<int> kShells("Currency", "Currency_0_Shells");
const PersistentVariable<int> kStars("Items",
                                     "Items_3_Star");
const PersistentVariable<int> kLast("81D32742-39b6-45be-a540-0c47df97000e", "Dates", "Renamed");
// PlayInterfaceSound("AN_EXAMPLE");
void F() {
  PlayInterfaceSound("DING");  // GetPopup<Alert>("InAComment")
  Vesk::AudioManager()->PlaySoundFromCollection(ACollectionType::SFX, "DONG");
  SaveManager::SetPersistentVariable("Currency", "Currency_1_Tickets", 2);
  Localisation::Text("Hello");
  GetPopup<Alert>("Letter");
  GetPopup<Alert>("Parcel");
  OpenPopup<Alert>("Letter");
  MenuController::OpenClosedOnlyByItsCross("Parcel");
  Log::Info("{}", Localisation::TextIn(code, "Bye"));
}
)"));

  Sources sources(resources);
  // A variable is known by group and name, or by its id when the code gives one. The id is
  // compared without regard to case, and the name that stands beside it, here Renamed, plays no
  // part.
  for (const char* variable : {"Currency/Currency_0_Shells", "81d32742-39b6-45be-a540-0c47df97000e"})
    sources.names.Declare("variable", variable);
  sources.names.Declare("sfx clip", "DING");
  sources.names.Declare("text key", "Hello");
  ExpectCodeNames(code, sources);
  sources.names.Compare(sources.problems);

  // The list is complete, so nothing may be reported for names inside comments, whether a whole
  // line or the tail of one. Letter passes in both popup calls, and Parcel is blamed once for each
  // of its two.
  EXPECT_THAT(
      sources.problems.Lines(),
      UnorderedElementsAre(ContainsRegex(R"(a.cpp:3: unknown variable "Items/Items_3_Star")"),
                           ContainsRegex(R"(a.cpp:9: unknown sfx clip "DONG")"),
                           ContainsRegex(R"(a.cpp:10: unknown variable "Currency/Currency_1_Tickets")"),
                           ContainsRegex(R"(a.cpp:13: unknown popup "Parcel")"),
                           ContainsRegex(R"(a.cpp:15: unknown popup "Parcel")"),
                           ContainsRegex(R"(a.cpp:16: unknown text key "Bye")")));
}

TEST(CodeNamesTest, ABlockTheCodeRunsMustBeInTheScriptItRunsIn) {
  const TemporaryFolder folder;
  const std::filesystem::path resources = folder.Path() / "resources", code = folder.Path() / "src";
  // The loop's variable hides the temporary folder of the same name, so paths in here go through
  // resources.
  for (const char* folder : {"Records", "SkeinFlowcharts"})
    std::filesystem::create_directories(resources / folder);
  std::filesystem::create_directories(code);
  // The record ties id 1031 to a flowchart, and the flowchart's file supplies the blocks Talk and
  // Wave. Activity blocks therefore need no declaration.
  ASSERT_TRUE(Files::Write(resources / "Records/Welcome.yaml", "id: 1031\nflowchartId: 1031_Welcome"));
  ASSERT_TRUE(Files::Write(resources / "SkeinFlowcharts/1031_Welcome.yaml",
                           "VeskFlowchart: {blocks: {Talk: [], Wave: []}}"));
  // The scan goes from the variable to the constant it was fetched with, and from there to the id:
  // welcome is 1031, so Talk is found and Bow is not. The variable unknown is not assigned from an
  // activity, so its call is passed over. 1032 has no script, so even Talk is missing there.
  ASSERT_TRUE(Files::Write(code / "step.cpp", R"(
static constexpr int WelcomeActivityId = 1031;
static constexpr int kOtherActivity = 1032;
void Find(NSceneController& scene) {
  welcome = scene.GetGeneratedActivityControllerById(WelcomeActivityId);
  other = scene.GetGeneratedActivityControllerById(kOtherActivity);
}
void Go() {
  RunBlock(welcome, "Talk");
  RunBlock(welcome, "Bow");
  RunBlock(unknown, "Bow");
  RunBlock(other, "Talk");
}
)"));
  // Here the file has its own RunBlock with a fixed script, so the calls below it are looked up as
  // blocks of Shop.
  ASSERT_TRUE(Files::Write(code / "shop.cpp", R"(
void RunBlock(std::string_view name) {
  if (VeskFlowchart* script = NarrativeAssets::GetActiveFlowchart("Shop")) script->ExecuteBlock(name);
}
void Open() { RunBlock("Init"); }
void Close() { RunBlock("Shut"); }
)"));

  Sources sources(resources);
  // The code also names these ids as constants, and each would be reported as an unknown activity
  // id if it were not declared.
  sources.names.Declare("activity id", "1031");
  sources.names.Declare("activity id", "1032");
  sources.names.Declare("block", "Shop/Init");
  ExpectCodeNames(code, sources);
  sources.names.Compare(sources.problems);

  EXPECT_THAT(sources.problems.Lines(),
              UnorderedElementsAre(ContainsRegex(R"(step.cpp:10: unknown activity block "1031/Bow")"),
                                   ContainsRegex(R"(step.cpp:12: unknown activity block "1032/Talk")"),
                                   ContainsRegex(R"(shop.cpp:6: unknown block "Shop/Shut")")));
}

// Each line is scanned alone, with no records at all: what it names, or "" for a number that is no id.
TEST(CodeNamesTest, IdsAreFoundOnlyInTheFormsThatCarryThem) {
  // A number counts as an id through the name of its constant or the call it is passed to, not by
  // its size: 1136 megabytes and the year 2000 are left alone. Zero and -1 mean no id, and a name
  // or a sum such as 7 + offset gives no number to check. Texts like Items_83_Boots take their
  // group from the part before the first underscore, but need a number after it and no
  // placeholders.
  const struct {
    const char* line;
    const char* found;
  } cases[] = {
      {"constexpr int kPartyActivity = 5015;", R"(activity id "5015")"},
      {"static constexpr int TikiSellActivityId = 2046;", R"(activity id "2046")"},
      {"  int activityID = 1001;", R"(activity id "1001")"},
      {"int zukiMudActivity = 4011;", R"(activity id "4011")"},
      {"int activityId = 0;", ""},
      {"int activityID = -1;", ""},
      {"constexpr int kTooFewMegabytes = 1136;", ""},
      {"constexpr int kRolls = 1001;", ""},
      {"constexpr int kLeapYear = 2000;", ""},
      {"if (TrySetFirstAppearDate(1045, now.AddHours(2))) {", R"(activity id "1045")"},
      {"SetAppearStart(kHomecomingActivity, now);", ""},
      {"const NExclusionDependencies* rules = RulesOf(1044);", R"(activity id "1044")"},
      {"scene.GetGeneratedActivityControllerById(1012);", R"(activity id "1012")"},
      {"NActivityDatabase::GetActivityById(5015)", R"(activity id "5015")"},
      {"Vesk::Scenes()->GetSceneById(3);", ""},
      {"constexpr int kOutfitItem = 82;", R"(item id "82")"},
      {"int lastItemId = 0;", ""},
      {"constexpr int kDayBeforeEntry = 84;", R"(diary id "84")"},
      {"constexpr DailyItemStruct kStarter{static_cast<int>(eInventoryType::Items), 73, 1};",
       R"(item id "73")"},
      {"InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Diary, 12)", R"(diary id "12")"},
      {"InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, quantity)", ""},
      {"DeclareGift(check, eInventoryType::Diary, 7 + offset);", ""},
      {R"(boots = Follow("Items_83_Boots", 83);)", R"(variable "Items/Items_83_Boots")"},
      {R"(InDiary("Diary_193_ZukiSnowSaw"))", R"(variable "Diary/Diary_193_ZukiSnowSaw")"},
      {R"(SaveManager::GetPersistentVariable<int>("Items", "Items_3_Star"))",
       R"(variable "Items/Items_3_Star")"},
      {R"(fmt::format("Items_{}_{}", id, name))", ""},
      {R"(Log::Info("Diary_ entries: {}", count))", ""},
      {R"(const PersistentVariable<int> kLast("81D32742-39b6-45be-a540-0c47df9700e0", "Dates", "Renamed");)",
       R"(variable "81d32742-39b6-45be-a540-0c47df9700e0")"},
      {"// constexpr int kLostActivity = 1999;", ""},
  };
  for (const auto& [line, found] : cases) {
    // A new folder for each case, so that no earlier line is scanned again.
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "src");
    ASSERT_TRUE(Files::Write(folder.Path() / "src/a.cpp", std::string("\n") + line + "\n"));
    // Nothing is declared, so whatever the scan recognises must come back as unknown.
    Sources sources(folder.Path());
    ExpectCodeNames(folder.Path() / "src", sources);
    sources.names.Compare(sources.problems);
    // An empty text begins with its terminating zero, so this tells whether a finding is expected.
    if (*found)
      EXPECT_THAT(sources.problems.Lines(),
                  ElementsAre(ContainsRegex(std::string("a.cpp:2: unknown ") + found)))
          << line;
    else
      EXPECT_THAT(sources.problems.Lines(), IsEmpty()) << line;
  }
}

}  // namespace
