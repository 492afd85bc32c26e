/*
 * Tests the filling of {%key} from the text table and {$variable} from a flowchart or the saved
 * variables. Texts that are filled in may hold further marks, which are filled in turn. The table
 * is provided per test, since one test needs it absent.
 */
#include "services/localisation/substitute_text.h"

#include "flowchart/flowchart.h"
#include "framework/save_fixture.h"
#include "platform/text_tools.h"
#include "services/localisation/localisation.h"

namespace {

class SubstituteTextTest : public SaveTest {
 protected:
  void ProvideTexts() {
    // Count holds both a key and a variable, to test nested filling, and Echo holds itself.
    Provide("Texts/Table", R"(
record: TextTable
columns: [en, es]
rows: [[Hi, Hello, Hola], [Count, "{%Hi}, visit {$visits}"], [Echo, "ho {%Echo}"]]
)");
  }
};

TEST_F(SubstituteTextTest, FillsInKeysAndVariables) {
  ProvideTexts();
  SaveManager::SetPersistentVariable("Currency", "Shells", 12);
  const Flowchart* script =
      Spawn("Flowchart: {variables: {visits: 3, shown: {value: 4, scope: Public}}}").Get<Flowchart>();
  const std::string upperCase = TextTools::Replace(TestId(1), "abcdef", "ABCDEF");
  // A name that is not found turns into brackets once something else in the text was filled; if
  // nothing was, as in the last case, the text comes back unchanged. Marks with spaces or a second
  // % inside are no marks and stay as they are. The variable with public scope is treated as not
  // found, and an id in capitals does not match.
  const std::pair<std::string, std::string> cases[] = {
      {"{%Hi} {%Hi%} {{%Hi}}", "Hello Hello {Hello}"},
      {"{%Count}", "Hello, visit 3"},
      {"{$Shells_" + TestId(1) + "} {$Currency/Shells}", "12 12"},
      {"{%Hi} {%Gone%} {$gone} {$shown} {$Currency/Gone}", "Hello [%Gone] [$gone] [$shown] [$Currency/Gone]"},
      {"{%Hi} {$" + upperCase + "}", "Hello [$" + upperCase + "]"},
      {"{%Hi} {%} {$a b} {%a%b} {w} {} {", "Hello {%} {$a b} {%a%b} {w} {} {"},
      {"{%Gone} {$gone}", "{%Gone} {$gone}"},
  };
  for (const auto& [input, filled] : cases)
    EXPECT_EQ(SubstituteText::SubstituteVariables(input, script), filled);

  // The text refers to itself without end, so the filling has to stop by itself; where it stops is
  // left open.
  EXPECT_THAT(SubstituteText::SubstituteVariables("{%Echo}", script), testing::StartsWith("ho ho "));
  EXPECT_EQ(SubstituteText::SubstituteVariables("{%Count}", nullptr), "Hello, visit [$visits]");
  Localisation::Select("es");
  EXPECT_EQ(SubstituteText::SubstituteVariables("{%Hi}", script), "Hola");
}

TEST_F(SubstituteTextTest, WithoutATableKeysAreBracketed) {
  // Replaces the table by a resource without one, so even Hi is unknown. Shells then show 10, the
  // amount held when the test sets none.
  Provide("Texts/Table", "name: NoTable");
  EXPECT_EQ(SubstituteText::SubstituteVariables("{%Hi} {$Currency/Shells}", nullptr), "[%Hi] 10");
}

}  // namespace
