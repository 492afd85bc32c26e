/*
 * Types codes into a code box built from scene text and reads the outcome from preferences and
 * saved variables. Send works through the text field and the button as a player would, then runs
 * frames so that the effects have landed before a test looks. The server fixture puts a local
 * DevServer behind both code services and sets up hosts, hub and manager before the base fixture
 * spawns the box; its SendAndWait also waits for the replies and delivers them.
 */
#include <nlohmann/json.hpp>

#include "cheats/cheats_manager.h"
#include "devserver/dev_server.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "framework/save/save_manager.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/engine_test.h"

namespace {

int Var(const char* collection, const char* name) {
  return SaveManager::GetPersistentVariable<int>(collection, name);
}

// The story cheats here only note that they ran. Without a sender in the scene nothing leaves the device.
class CodeBoxTest : public EngineTest {
 protected:
  void SetUp() override {
    // The last code differs from the one before it only in the case of one letter. Being listed,
    // it gets past the list and can fail only on the name of the story.
    Settings::Set("codeBox.cheats",
                  R"(["cTrue", "cTrueFalse", "ñKorbulDaisyT2OttoTier1", "ñDemixDaisy", "ñDemixdaisy"])");
    // Both Finish blocks write Days, with different values, so the value that stays tells which
    // block ran last.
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

TEST_F(CodeBoxTest, EveryTestThatAListedCodeMeetsRunsInTheirOrder) {
  // The default of -1 keeps a preference that was not written apart from one written as 0.
  Send("cTrue");
  EXPECT_EQ(Preferences::GetInt("AllowAdsAlways", -1), 1);
  // "True", then "False".
  Send("cTrueFalse");
  EXPECT_EQ(Preferences::GetInt("AllowAdsAlways", -1), 0);

  // Both stories, in the order of the list of stories rather than of the code.
  Send("ñKorbulDaisyT2OttoTier1");
  // The candy shows that the Otto block ran at all; Days at 2 rather than 1 shows that the Daisy
  // block ran after it.
  EXPECT_EQ(Var("Items", "Items_136_Candy"), 1);
  EXPECT_EQ(Var("User", "Days"), 2);
}

TEST_F(CodeBoxTest, OnlyAListedCodeAndAStoryOfThatExactNameAreReset) {
  // The first code is listed but matches no story by case, the second and third are not on the
  // list (a small d, a trailing space), and the fourth passes both tests and sets 5 shells.
  const struct {
    const char* code;
    int shells;
  } cases[] = {{"ñDemixdaisy", 0}, {"ñdemixDaisy", 0}, {"ñDemixDaisy ", 0}, {"ñDemixDaisy", 5}};
  for (const auto& c : cases) {
    // Cleared each round, so that no case can pass or fail on the shells of an earlier one.
    SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", 0);
    Send(c.code);
    EXPECT_EQ(Var("Currency", "Currency_0_Shells"), c.shells) << c.code;
  }
}

class CodeBoxServerTest : public CodeBoxTest {
 protected:
  void SetUp() override {
    for (const char* host : {"codeBox.claimHost", "codeBox.redeemHost"}) Settings::Set(host, server.Url());
    Node& hub = Spawn(R"({Vesk: {cheatsManager: Cheats}, HttpRequestCore: {},
                          children: {Cheats: {CheatsManager: {}}}})");
    // The hub's own start would want the other services too.
    hub.Components().front()->SetEnabled(false);
    // With the hub's component switched off, the manager is started by hand.
    CheatsManager::Instance()->Init();
    CodeBoxTest::SetUp();
  }
  void SendAndWait(const std::string& code) {
    Send(code);
    Http::WaitForReplies(10);
    Http::Poll();
    Frames(2);
  }
  // Needs at least one earlier request to `path`, since back() on an empty list is undefined.
  std::map<std::string, std::string> Last(const char* path) { return server.RequestsTo(path).back().fields; }

  DevServer server;
};

TEST_F(CodeBoxServerTest, BothServicesHearTheCodeInLowerCaseAndTheRedeemOneHowOftenItWasAccepted) {
  using Fields = std::map<std::string, std::string>;
  constexpr const char* kClaim = "/api/claimV2/";
  constexpr const char* kRedeem = "/api/survey/public/Redeem";

  // The counter sent is the count before this use: the first send carries 0, the second 1, and
  // after both the count stands at 2.
  SendAndWait("KiteDay");
  EXPECT_EQ(Last(kClaim), (Fields{{"uuid", Device::Id()}, {"reward", "kiteday"}, {"gameName", "Zuki"}}));
  EXPECT_EQ(Last(kRedeem), (Fields{{"key", "kiteday"}, {"localRedeemCounter", "0"}}));

  // A registered device names itself, and an accepted code counts once more.
  Preferences::SetInt("dUIToServer", 1);
  SendAndWait("kiteday");
  EXPECT_EQ(
      Last(kRedeem),
      (Fields{{"deviceUniqueIdentifier", Device::Id()}, {"key", "kiteday"}, {"localRedeemCounter", "1"}}));
  EXPECT_EQ(CheatsManager::GetCheatUses("kiteday"), 2);

  // Only the claim service gets it escaped; a refused code is not counted.
  SendAndWait("Mañana Ya");
  // Lower-casing comes before escaping: M becomes m, while the hex digits in %C3%B1, the two UTF-8
  // bytes of ñ, keep their capitals.
  EXPECT_EQ(Last(kClaim).at("reward"), "ma%C3%B1ana%20ya");
  EXPECT_EQ(Last(kRedeem).at("key"), "mañana ya");
  EXPECT_EQ(CheatsManager::GetCheatUses("mañana ya"), 0);
}

TEST_F(CodeBoxServerTest, ADamagedRedeemReplyIsToldOfAndChangesNothing) {
  const std::string payload =
      R"({"Variables":[{"idVariable":"3d69df4e-4e87-4b92-b3c0-9a9848945ee3","value":"2","operation":2}]})";
  // The cheat travels as JSON text inside a JSON string, so the payload goes through dump() to be
  // quoted and escaped a second time.
  const std::string good = R"({"success":1,"message":[{"json":)" + nlohmann::json(payload).dump() + "}]}";
  // Cut short, of other kinds, random bytes, and a sound reply that carries a damaged cheat.
  const std::string damaged[] = {
      good.substr(0, good.size() / 2),
      R"({"success":"yes","message":{"json":1}})",
      "\x93q\xfa{\x01\"",
      "<html>busy</html>",
      R"({"success":1,"message":[{"json":)" + nlohmann::json(payload.substr(0, 40)).dump() + "}]}",
      R"({"success":1,"message":[{"json":"{\"Variables\":{\"idVariable\":7}}"}]})"};
  // Days stays 0 unless a reply is applied, and the good reply at the end sets it to 2, so a
  // half-applied cheat would show here.
  for (const std::string& text : damaged) {
    server.Override("/api/survey/public/Redeem", {text, 200, "application/json"});
    SendAndWait("kiteday");
    EXPECT_EQ(Var("User", "Days"), 0) << text;
  }
  EXPECT_EQ(CheatsManager::GetCheatUses("kiteday"), 0);
  // One error for each of the six replies. A reply that was dropped silently, or reported twice,
  // would break the equality.
  EXPECT_EQ(ErrorsHolding("The reply from the code service"), std::ssize(damaged));
  AllowError("The reply from the code service");

  // The same code is still taken once the server mends.
  server.Override("/api/survey/public/Redeem", {good, 200, "application/json"});
  SendAndWait("kiteday");
  EXPECT_EQ(Var("User", "Days"), 2);
  // The six failed sends left no trace in the count, so this first accepted one makes it 1.
  EXPECT_EQ(CheatsManager::GetCheatUses("kiteday"), 1);
}

}  // namespace
