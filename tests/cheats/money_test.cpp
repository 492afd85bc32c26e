/*
 * Presses the shell and candy buttons of the testers' panels and checks that the saved counts stop
 * at INT_MIN and INT_MAX. Each press spawns its panel on a canvas of its own, and the result is
 * read back through the SaveManager rather than from the panel.
 */
#include <climits>

#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "support/engine_test.h"

namespace {

int Count(const char* name) { return SaveManager::GetPersistentVariable<int>("Items", name); }
int Shells() { return SaveManager::GetPersistentVariable<int>("Currency", "Currency_0_Shells"); }
void SetShells(int count) { SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", count); }

class MoneyTest : public EngineTest {
 protected:
  void Press(const std::string& panel, const std::string& button) {
    Node& canvas = Spawn("{extends: UI/Canvas, children: {Panel: {extends: " + panel + ", active: true}}}");
    Frames(2);
    canvas.Child(0).FindChild(button)->Get<Button>()->Click();
  }
};

// Testers try the edges of the purse, so it goes below zero but never wraps round.
TEST_F(MoneyTest, TheShellButtonsOfBothPanelsStopAtTheEndsOfTheRange) {
  // A plain step moves by the full amount, as 40 - 100 = -60 does. From INT_MAX - 10 a step of
  // 1000 has room for only 10, so the count ends on INT_MAX, and a count already at an end stays
  // there.
  const struct {
    const char* panel;
    const char* button;
    int before;
    int after;
  } cases[] = {
      {"Cheats/_Sections/Money", "Shells/Add", 5, 1005},
      {"Cheats/_Sections/Money", "Shells/Add", INT_MAX - 10, INT_MAX},
      {"Cheats/_Sections/Money", "Shells/Subtract", 40, -60},
      {"Cheats/_Sections/Money", "Shells/Subtract", INT_MIN + 10, INT_MIN},
      {"Cheats/_FlatPanel", "Money/AddThousand", INT_MAX, INT_MAX},
      {"Cheats/_FlatPanel", "Money/SubstracHundred", 40, -60},
      {"Cheats/_FlatPanel", "Money/SubstracHundred", INT_MIN, INT_MIN},
  };
  for (const auto& c : cases) {
    SetShells(c.before);
    Press(c.panel, c.button);
    EXPECT_EQ(Shells(), c.after) << c.panel << " " << c.button << " from " << c.before;
  }
}

TEST_F(MoneyTest, TheCandyButtonFillsBothKindsUpToTheTop) {
  SaveManager::SetPersistentVariable("Items", "Items_136_Candy", 7);
  // One below the top, so this kind is cut short while the other takes its full 1000 from the same
  // press.
  SaveManager::SetPersistentVariable("Items", "Items_148_ChristmasCandy", INT_MAX - 1);
  Press("Cheats/_Sections/Money", "Candy/Add");
  EXPECT_EQ(Count("Items_136_Candy"), 1007);
  EXPECT_EQ(Count("Items_148_ChristmasCandy"), INT_MAX);
}

}  // namespace
