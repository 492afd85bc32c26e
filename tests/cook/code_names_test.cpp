#include "cook/code_names.h"

#include <gmock/gmock.h>

#include "cook/sources.h"
#include "platform/files.h"

namespace {

using testing::ContainsRegex;
using testing::UnorderedElementsAre;

TEST(CodeNamesTest, ANameTheCodeSpellsOutWithoutARecordIsBlamedOnItsLine) {
  const TemporaryFolder folder;
  const std::filesystem::path resources = folder.Path() / "resources", code = folder.Path() / "src";
  std::filesystem::create_directories(resources / "Popups");
  std::filesystem::create_directories(code / "game");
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
  for (const char* variable : {"Currency/Currency_0_Shells", "81d32742-39b6-45be-a540-0c47df97000e"})
    sources.names.Declare("variable", variable);
  sources.names.Declare("sfx clip", "DING");
  sources.names.Declare("text key", "Hello");
  ExpectCodeNames(code, sources);
  sources.names.Compare(sources.problems);

  EXPECT_THAT(
      sources.problems.Lines(),
      UnorderedElementsAre(ContainsRegex(R"(a.cpp:3: unknown variable "Items/Items_3_Star")"),
                           ContainsRegex(R"(a.cpp:9: unknown sfx clip "DONG")"),
                           ContainsRegex(R"(a.cpp:10: unknown variable "Currency/Currency_1_Tickets")"),
                           ContainsRegex(R"(a.cpp:13: unknown popup "Parcel")"),
                           ContainsRegex(R"(a.cpp:15: unknown popup "Parcel")"),
                           ContainsRegex(R"(a.cpp:16: unknown text key "Bye")")));
}

}  // namespace
