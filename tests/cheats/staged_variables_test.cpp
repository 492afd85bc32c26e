/*
 * Stages a text for a variable, saves it, and compares the stored text from before and after. A
 * text that fits the variable's type reaches the save file and leaves the store; any other leaves
 * the file as it was and stays staged. The store outlives each case, so the test has to leave it
 * empty.
 */
#include "cheats/variables/staged_variables.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "support/engine_test.h"

namespace {

class StagedVariablesTest : public EngineTest {};

TEST_F(StagedVariablesTest, SaveWritesOnlyTextsOfTheVariablesType) {
  struct Case {
    const char* variable;
    const char* text;
    bool written;
  };
  // 2147483648 is one more than a 32-bit int holds. An empty text is refused for a number but
  // accepted for a name, and a date without leading zeros is stored as typed.
  const Case cases[] = {
      {"Currency/Currency_0_Shells", "250", true},
      {"Currency/Currency_0_Shells", "-7", true},
      {"Currency/Currency_0_Shells", "", false},
      {"Currency/Currency_0_Shells", "12x", false},
      {"Currency/Currency_0_Shells", "2147483648", false},
      {"Currency/Currency_0_Shells", "1.5", false},
      {"Tutorial/Triggered_3144", "True", true},
      {"Tutorial/Triggered_3144", "maybe", false},
      {"Dates/BagBadgeDate", "2031-2-28 9:4:3.005", true},
      {"Dates/BagBadgeDate", "2031-13-01 00:00:00.000", false},
      {"Dates/BagBadgeDate", "tomorrow", false},
      {"User/Name", "", true},
      {"User/Name", "Ñandú", true},
  };
  StagedVariables& staged = StagedVariables::OfThisRun();
  // Copies the text, because the save in between may change what the pointer refers to.
  const auto storedText = [](const Guid& id) -> std::optional<std::string> {
    const std::string* stored = SaveManager::SaveScritableFile().GetVariableValue(id);
    return stored ? std::optional(*stored) : std::nullopt;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + " := \"" + c.text + "\"");
    const VariableBase* variable = SaveManager::FindVariable(c.variable);
    ASSERT_NE(variable, nullptr);
    const Guid id = variable->IdVariable();
    const std::optional<std::string> before = storedText(id);

    staged.Stage("Anything", id, c.text);
    EXPECT_EQ(staged.Save(id), c.written);
    const std::optional<std::string> after = storedText(id);
    if (c.written) {
      EXPECT_EQ(after, c.text);
      EXPECT_FALSE(staged.TextOf(id));
    } else {
      EXPECT_EQ(after, before);
      EXPECT_EQ(staged.TextOf(id), c.text);
      // A refused text is still staged and would fail the check for an empty store at the end.
      staged.Unstage(id);
    }
  }
  EXPECT_TRUE(staged.All().empty());
}

}  // namespace
