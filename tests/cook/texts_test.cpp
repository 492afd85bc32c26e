/*
 * Checks how a spreadsheet of texts becomes the table resource. WithSheet writes a language list
 * and a CSV file, and Sources reads them on construction, collecting problems with their lines.
 * DefineText lets another step add rows to the same table.
 */
#include "cook/texts.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "cook/sources.h"
#include "platform/files.h"

namespace {

class TextCookingTest : public testing::Test {
 protected:
  // Uses EXPECT because ASSERT needs a function that returns nothing. The returned path belongs to
  // the fixture's folder and lives as long as it does.
  const std::filesystem::path& WithSheet(const std::string& csv) {
    const std::filesystem::path texts = folder.Path() / "Texts";
    std::filesystem::create_directories(texts);
    EXPECT_TRUE(Files::Write(texts / "Languages.yaml", "languages: [{code: en}, {code: es}]"));
    EXPECT_TRUE(Files::Write(texts / "Texts.csv", csv));
    return folder.Path();
  }

  TemporaryFolder folder;
};

TEST_F(TextCookingTest, ASpreadsheetsRowsAndOtherStepsRowsJoinOneTable) {
  // The byte order mark is skipped and the columns follow the language list, so en comes before es
  // in the table whatever the sheet's order. A line break within quotes becomes \n, a row of empty
  // cells is dropped, and 007 stays text.
  Sources sources(
      WithSheet("\xEF\xBB\xBFSTRING ID,es,en,ActorID,POSE,EMOTION\r\n"
                "Hi,\"Hola, \"\"Zuki\"\"\",\"Two\r\nlines\",,Wave,\r\n"
                ",,,,,\r\n"
                "Count,007,12"));
  DefineText(sources, Origin("Script.yaml"), "Line", {{"en", "Yes"}, {"es", "Sí"}, {"ActorID", "1001"}});
  // One key from the sheet and one from DefineText: both must count as declared.
  for (const char* key : {"Hi", "Line"}) sources.names.Expect(Origin("Panel.yaml"), "text key", key);
  sources.names.Compare(sources.problems);

  EXPECT_THAT(sources.problems.Lines(), testing::IsEmpty());
  EXPECT_EQ(sources.documents.at("Texts/Table").ToJson()["rows"], Json::parse(R"([
    ["Hi", "Two\nlines", "Hola, \"Zuki\"", "", "Wave"], ["Count", "12", "007"], ["Line", "Yes", "Sí", "1001"]])"));
}

TEST_F(TextCookingTest, MistakesAreReportedAtTheirLines) {
  const std::string start = "STRING ID,en,es,ActorID\nHi,\"Two\nlines\",Hola\n";
  // An unquoted comma splits a cell. With the sheet's four columns, "Bye,Bye, then,Adiós" still
  // fits and is caught as lacking quotes, while a second such comma makes five cells.
  const std::pair<std::string, const char*> cases[] = {
      {start + "Hi,Again,Otra", "csv:4: .*already defined at .*csv:2"},
      {start + "Bye,Bye", "csv:4: .*no text in \"es\""},
      {start + ",Bye,Adiós", "csv:4: .*needs a key"},
      {start + "Bye,Bye, then,Adiós", "csv:4: .*lack its quotes"},
      {start + "Bye,Bye, then,Pues, adiós", "csv:4: more cells"},
      {start + "Bye,Bye,\"Adiós\nNext,a,b", "csv:4: .*never closed"},
      {start + "Bye,\"Bye\" then,Adiós", "csv:4: .*closing quote"},
      {"KEY,en,es", "csv:1: .*STRING ID"},
      {"STRING ID,en,ess", "csv:1: unknown text column"},
  };
  for (const auto& [csv, problem] : cases) {
    const Sources sources(WithSheet(csv));
    EXPECT_THAT(sources.problems.Lines(), testing::ElementsAre(testing::ContainsRegex(problem)));
  }
}

}  // namespace
