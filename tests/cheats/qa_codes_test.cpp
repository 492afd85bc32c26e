/*
 * Drives the code box with tester codes alone, with no server behind it, and reads what they did
 * from preferences and saved variables. SetUp lists the accepted codes, spawns a flowchart whose
 * blocks leave marks in the save, and builds the box; Send then types, clicks and runs frames
 * before the test looks.
 */
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "framework/save/save_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/engine_test.h"

namespace {

int Var(const char* collection, const char* name) {
  return SaveManager::GetPersistentVariable<int>(collection, name);
}

// The story cheats here only note that they ran, and the box has no server to send to.
class QaCodesTest : public EngineTest {
 protected:
  void SetUp() override {
    Settings::Set("codeBox.cheats",
                  R"(["cTrue", "cTrueFalse", "ñKorbulDaisyT2OttoTier1", "ñDemixDaisy", "ñDemixdaisy"])");
    // The two Finish blocks disagree on Days, so a final 2 means that FinishDaisyT2 ran after
    // FinishOttoTier1.
    Spawn(R"({name: VeskFlowchartCheats, VeskFlowchart: {blocks: {
               FinishOttoTier1: [{Set: $User/Days = 1}, {Set: $Items/Items_136_Candy = 1}],
               FinishDaisyT2: [{Set: $User/Days = 2}],
               ResetDaisy: [{Set: $Currency/Currency_0_Shells = 5}]}}})");
    box = &Spawn(R"({extends: UI/Canvas, children: {Box: {
                     ZukiPasswordController: {_acceptButton: Send, _inputField: Code},
                     children: {Code: {extends: UI/TextField}, Send: {extends: UI/Button}}}}})");
    Frames(2);
  }
  void Send(const std::string& code) {
    box->FindChild("Box/Code")->Get<TextField>()->SetText(code);
    box->FindChild("Box/Send")->Get<Button>()->Click();
    Frames(2);
  }

  Node* box = nullptr;
};

TEST_F(QaCodesTest, EveryTestThatAListedCodeMeetsRunsInTheirOrder) {
  Send("cTrue");
  EXPECT_EQ(Preferences::GetInt("AllowAdsAlways", -1), 1);
  // "True", then "False".
  Send("cTrueFalse");
  // The code holds both words, so 1 is written first and 0 over it; the opposite order would leave
  // 1.
  EXPECT_EQ(Preferences::GetInt("AllowAdsAlways", -1), 0);

  // Both stories, in the order of the list of stories rather than of the code.
  Send("ñKorbulDaisyT2OttoTier1");
  EXPECT_EQ(Var("Items", "Items_136_Candy"), 1);
  EXPECT_EQ(Var("User", "Days"), 2);
}

TEST_F(QaCodesTest, OnlyAListedCodeAndAStoryOfThatExactNameAreReset) {
  const struct {
    const char* code;
    int shells;
  } cases[] = {{"ñDemixdaisy", 0}, {"ñdemixDaisy", 0}, {"ñDemixDaisy ", 0}, {"ñDemixDaisy", 5}};
  // Only the last code is both listed and spelt like the story. The first is listed, yet its small
  // d keeps it from matching Daisy.
  for (const auto& c : cases) {
    SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", 0);
    Send(c.code);
    EXPECT_EQ(Var("Currency", "Currency_0_Shells"), c.shells) << c.code;
  }
}

}  // namespace
