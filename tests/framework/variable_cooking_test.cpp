/*
 * Writes small SaveManager folders of YAML, loads them into Sources and checks what CheckResources
 * makes of the variables. One test joins authored variables with a derived one and reads the
 * resulting record back as JSON, and the other expects a problem for each mistake. The files must
 * be on disk before Sources is built, and derived or expected names are registered before
 * CheckResources runs.
 */
#include "cook/check.h"
#include "cook/sources.h"
#include "cook/variables.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

using testing::HasSubstr;

namespace {

class VariableCookingTest : public testing::Test {
 public:
  // The body runs before the members are destroyed, so the run state ends while the temporary
  // folder still exists.
  ~VariableCookingTest() override { EndRunState(); }

  // The lines start on the file's third.
  const std::filesystem::path& WithVariables(const std::string& lines) {
    const std::filesystem::path records = folder.Path() / "SaveManager";
    std::filesystem::create_directories(records / "Variables");
    EXPECT_TRUE(
        Files::Write(records / "CollectionsNew.yaml", "{record: SaveController, Collections: [Dates]}"));
    EXPECT_TRUE(Files::Write(records / "Variables/Dates.yaml", "owner: Tutorial\nvariables:" + lines));
    return folder.Path();
  }

  TemporaryFolder folder;
};

TEST_F(VariableCookingTest, AuthoredAndDerivedVariablesJoinOneRecord) {
  Sources sources(WithVariables(R"(
  - {name: Met, type: Bool, default: true, id: ABCDEF00-0000-4000-8000-000000000001}
  - {name: Due, type: DateTime}
  - {name: Spot, type: Null, default: {x: 1}})"));
  const std::string derived =
      DefineVariable(sources, Origin("Items.yaml"), {.collection = "Dates", .name = "Bought"});
  sources.names.Expect(Origin("Shop.yaml"), "variable", derived);
  sources.names.Expect(Origin("Shop.yaml"), "variable", "Dates/Due");
  CheckResources(sources);
  EXPECT_THAT(sources.problems.Lines(), testing::IsEmpty());

  const Json variables = sources.documents.at("SaveManager/CollectionsNew").ToJson()["Variables"];
  std::vector<std::string> defaults;
  for (const Json& variable : variables) defaults.push_back(variable["defaultValue"]);
  // Three authored defaults come first, then the derived Bought. Due gives no default and gets the
  // earliest date, Spot's map becomes compact JSON text, and Bought, defined without a type or
  // default, gets "0".
  EXPECT_THAT(defaults, testing::ElementsAre("True", "0001-01-01 00:00:00.0000000", R"({"x":1})", "0"));
  EXPECT_EQ(variables[0]["idVariable"], "abcdef00-0000-4000-8000-000000000001");
  EXPECT_EQ(variables[0]["owner"], "Tutorial");
}

TEST_F(VariableCookingTest, MistakesAreReportedAtTheirLines) {
  // The second holder of a name or GUID is the one reported. Twin repeats Met's GUID in capitals,
  // so the comparison has to ignore case.
  Sources sources(WithVariables(R"(
  - {name: Met, id: abcdef00-0000-4000-8000-000000000001}
  - {name: Met}
  - {name: Twin, id: ABCDEF00-0000-4000-8000-000000000001}
  - {name: Typo, defualt: 1}
  - {name: Due, type: DateTime, default: soon})"));
  CheckResources(sources);
  EXPECT_THAT(sources.problems.Lines(),
              testing::ElementsAre(HasSubstr("Dates.yaml:4: the variable Dates/Met is defined twice"),
                                   HasSubstr("Dates.yaml:5: the variable Dates/Twin has the GUID of another"),
                                   HasSubstr("Dates.yaml:6: unknown field \"defualt\""),
                                   HasSubstr("Dates.yaml:7: the default \"soon\"")));
}

}  // namespace
