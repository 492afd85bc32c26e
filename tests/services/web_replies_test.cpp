// A server that answers with something other than it should: each is told of, and costs nothing but the call.
#include <gmock/gmock.h>

#include "cheats/cheats_manager.h"
#include "cheats/codes/http_password_request.h"
#include "devserver/dev_server.h"
#include "framework/save/save_manager.h"
#include "framework/web/http_request_core.h"
#include "framework/web/reward_response.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/analytics/remote_record.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/crosspromotion/promo_pictures.h"
#include "services/promo/net_state.h"
#include "support/engine_test.h"

namespace {

using Quenlow::CrossPromotion::CrossPromotionState;
using Quenlow::NetPromo::NetState;
using namespace ReroRarededed::Cheats;

// Shares one set of damaged texts between the tests, so that each reader of replies faces the same
// kinds of damage.
class WebRepliesTest : public EngineTest {
 protected:
  // Cut short, of other kinds, and random bytes.
  static std::vector<std::string> Damaged(const std::string& good, const std::string& mistyped) {
    // Half of the good text leaves its JSON unclosed, while the mistyped one is whole JSON with
    // values of the wrong kind. "null" is valid JSON too, so tests of readers that accept it take
    // it out of the list.
    return {good.substr(0, good.size() / 2), mistyped, "\x93q\xfa{\x01\"", "", "<html>busy</html>", "null"};
  }
};

TEST_F(WebRepliesTest, AnUnreadableReplyIsToldOfAndChangesNothing) {
  // A value unrelated to the rewards and games. The remote record below names the same entry with
  // 6, so applying even part of it would show.
  Preferences::SetInt("Kept", 5);
  int failedRewards = 0, failedGames = 0;
  NetState::FailedPromoEvent().Add(this, [&](const std::string&) { ++failedRewards; });
  CrossPromotionState::FailedGameEvent().Add(this, [&](const std::string&) { ++failedGames; });
  const auto reward = Damaged(R"({"slug":"kite","status":1,"bundles":[{"reward_type":"gems","quantity":5}]})",
                              R"({"slug":"kite","bundles":[{"quantity":"five"}]})");
  for (const std::string& text : reward) NetState::SuccesfullCall(text);
  // Each of the six texts has to raise exactly one failure, "null" included.
  EXPECT_EQ(failedRewards, std::ssize(reward));
  // JSON without a list is no failure.
  auto games = Damaged(R"({"games":[{"name":"Tide","url":"http://x"}]})", R"({"games":[{"order":"first"}]})");
  // After this five texts remain, each of which has to fail.
  std::erase(games, "null");
  for (const std::string& text : games) CrossPromotionState::SuccesfullCall(text);
  EXPECT_EQ(failedGames, std::ssize(games));
  for (const std::string& text : Damaged(R"({"Analytics":{"Kept":"6"}})", "[7]")) ApplyRemoteRecord(text);
  for (const std::string& text :
       Damaged(R"({"success":1,"message":"","bundles":[]})", R"({"success":"yes"})"))
    EXPECT_FALSE(Quenlow::Http::RewardResponseParser::ParseData(text)) << text;
  EXPECT_EQ(Preferences::GetInt("Kept"), 5);
  // One message for each of the four readers used above, in the same order.
  ExpectError("The reply from the reward service cannot be read");
  ExpectError("The reply from the games service cannot be read");
  ExpectError("The remote record is no JSON object");
  ExpectError("The reply from the code service");
}

// The testers' server and the redeem service, answering each of their calls with damage: nothing is counted
// as done, no snapshot joins the history, and the save is as it was.
TEST_F(WebRepliesTest, TheTestersServersDamagedRepliesAreFailures) {
  DevServer server;
  Settings::Set("cheats.snapshotCode", "snap");
  // Points the testers' calls at the local server, so the requests and replies really pass over
  // HTTP.
  Settings::Set("cheats.qaHost", server.Url());
  Node& hub = Spawn(R"({Vesk: {cheatsManager: Cheats}, HttpRequestCore: {},
                        children: {Cheats: {CheatsManager: {timeToSnapshotDefault: 0}}}})");
  hub.Components().front()->SetEnabled(false);
  CheatsManager* manager = CheatsManager::Instance();
  manager->Init();
  // The same code as in cheats.snapshotCode above, so the manager holds a use of it before a
  // snapshot is made.
  manager->AddCheatUses("snap");
  // Made before the Shells are set to 42, so the backup compared at the end would differ if this
  // snapshot were ever loaded.
  const SharedSnapShot taken = CheatsManager::MakeSnapshot(TypeSH::demand);
  SaveManager::SetPersistentVariable("Currency", "Currency_0_Shells", 42);
  SaveManager::Serialize();
  const std::string save = SaveManager::MakeBackup();
  // Waits until the replies are in, hands them out with Poll, then runs two frames so that code
  // waiting for a reply can go on.
  const auto await = [&] {
    Http::WaitForReplies(10);
    Http::Poll();
    Frames(2);
  };
  int successes = 0, failures = 0, calls = 0;
  // Uploads and downloads share these two tallies, so the closing checks cover both at once.
  CheatsManager::State().OnUploadSetSuccess.Add(this, [&](int) { ++successes; });
  CheatsManager::State().OnDownloadSetSuccess.Add(this, [&] { ++successes; });
  for (Event<>* failed : {&CheatsManager::State().OnUploadSetFail, &CheatsManager::State().OnDownloadSetFail})
    failed->Add(this, [&] { ++failures; });
  const std::size_t history = CheatsManager::GetAllSnapShots().size();

  std::vector<std::string> sent = Damaged(R"({"success":1,"message":"Device added"})", R"({"success":"1"})");
  for (const std::string& text : sent) {
    // The override replaces the server's own answer for this path until the next one is set.
    server.Override("/api/survey/cheats/AddDevice", {text});
    CheatsManager::SubscribeMe();
    await();
    // The key marks this device as registered. If it were set after an unreadable reply, the
    // device would count as registered without the server having agreed.
    EXPECT_FALSE(Preferences::HasKey(CheatsManager::kRegisteredKey)) << text;
  }
  // The mistyped reply differs only in its id, which is the string "3" where a number is expected.
  sent =
      Damaged(R"({"success":1,"message":{"idSnapshot":3}})", R"({"success":1,"message":{"idSnapshot":"3"}})");
  for (const std::string& text : sent) {
    server.Override("/api/survey/public/AddSnapshot", {text});
    // True says only that the request was sent. The failure arrives through the event once the
    // reply is read.
    EXPECT_TRUE(manager->UploadSnapshot(taken)) << text;
    await();
    ++calls;
  }
  // Left open on purpose: each use adds the json field and the closing braces. That field is a
  // string which itself holds JSON, so it can be damaged while the reply around it is whole.
  const std::string envelope =
      R"({"success":1,"message":{"idSnapshot":3,"creationTime":"2030-01-02 03:04:05",)";
  sent = Damaged(envelope + R"("json":"[]"}})", envelope + R"("json":7}})");
  // A whole reply whose save is cut short, or no save at all.
  for (const std::string json : {R"([{\"value\":\"1)", "", "[7]"})
    sent.push_back(envelope + R"("json":")" + json + "\"}}");
  for (const std::string& text : sent) {
    server.Override("/api/survey/public/GetSnapshot", {text});
    EXPECT_TRUE(CheatsManager::DownloadSnapshot("3")) << text;
    await();
    ++calls;
    // Checked after each reply, so a snapshot that slipped in is traced to the text that caused
    // it.
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), history) << text;
  }
  for (const std::string& text :
       Damaged(R"({"success":1,"message":[{"json":"{\"Variables\":[],\"Methods\":[]}"}]})",
               R"({"success":1,"message":[{"json":"{\"Variables\":7}"}]})")) {
    // The reply is built by hand with status 200 and passed straight to the handler, so the body
    // alone decides the outcome.
    Quenlow::Http::WebRequest reply;
    reply.status = 200;
    reply.text = text;
    HttpPasswordRequest::OnSuccessNew(reply, "kiteday");
    // A code that was credited would have uses left here.
    EXPECT_EQ(CheatsManager::GetCheatUses("kiteday"), 0) << text;
  }
  EXPECT_EQ(successes, 0);
  // Six uploads and nine downloads make 15 calls, each of which has to fail once. The device
  // registrations are not counted, so they must not raise these events.
  EXPECT_EQ(failures, calls);
  EXPECT_EQ(SaveManager::MakeBackup(), save);
  ExpectError("The reply from the testers' server cannot be read");
  ExpectError("The reply from the code service cannot be read");
  // Belongs to the downloads whose reply reads well but whose save does not; this message names
  // the snapshot.
  ExpectError("The snapshot 3 from the testers' server holds no readable save");
}

// The list of games is kept for a day, and a picture only until it is shown: damaged in the preferences or on
// the way, each is told of and costs nothing else, and the list is fetched again rather than read again.
TEST_F(WebRepliesTest, AKeptListOrAPictureThatDoesNotReadIsToldOf) {
  Preferences::SetInt("Kept", 5);
  // Written in the stored format with today's date, so a list is never turned down for its age.
  const std::string today = Clock::Now().ToString(CrossPromotionState::DATE_FORMAT);
  const std::string list = R"({"games":[{"name":"Tide","slug":"tide"}]})";
  std::vector<std::pair<std::string, std::string>> kept;
  std::vector<std::string> texts = Damaged(list, R"({"games":[{"order":"first"}]})");
  std::erase(texts, "null");
  // Five pairs have a good date and a damaged list, and the two added below have a damaged date
  // and a good list. Either half being unreadable must discard both.
  for (const std::string& text : texts) kept.emplace_back(today, text);
  for (const std::string& date : {today.substr(0, today.size() / 2), std::string("\x93q\xfa{")})
    kept.emplace_back(date, list);
  for (const auto& [date, text] : kept) {
    Preferences::SetString(CrossPromotionState::LAST_UPDATED_KEY, date);
    Preferences::SetString(CrossPromotionState::JSON_STRING_KEY, text);
    // Drops what is held in memory, so the state has to be read from the preferences again.
    Restart();
    EXPECT_FALSE(CrossPromotionState::games()) << date << " " << text;
    EXPECT_FALSE(CrossPromotionState::lastUpdated()) << date << " " << text;
  }

  // A kept reply that reads but holds no list is no damage: it gives none, and is kept for the day.
  for (const char* text : {"{}", "null", R"({"games":{"name":"Tide"}})"}) {
    Preferences::SetString(CrossPromotionState::LAST_UPDATED_KEY, today);
    Preferences::SetString(CrossPromotionState::JSON_STRING_KEY, text);
    Restart();
    EXPECT_FALSE(CrossPromotionState::games()) << text;
    // The time is kept although there is no list, unlike in the damaged cases above.
    EXPECT_TRUE(CrossPromotionState::lastUpdated()) << text;
  }

  DevServer server;
  const std::string png = Picture(2, 2).EncodePng();
  std::string flipped = png;
  // One changed bit in the middle leaves the length and the opening signature as they were, so the
  // damage shows only when the contents are decoded or their checksums compared.
  flipped[flipped.size() / 2] ^= 0x20;
  std::vector<std::string> pictures = Damaged(png, "GIF89a");
  pictures.push_back(flipped);
  for (const std::string& bytes : pictures) {
    // Status and content type are those of a good picture, so that the bytes are the only thing
    // wrong.
    server.Override("/tide.png", {bytes, 200, "image/png"});
    // The outer optional tells whether the callback ran, the inner one whether a picture could be
    // read. With a single optional, no answer and a bad picture would look the same.
    std::optional<std::optional<Picture>> came;
    PromoPictures::Download(server.Url("/tide.png"),
                            [&](const std::optional<Picture>& picture) { came = picture; });
    Http::WaitForReplies(10);
    Http::Poll();
    ASSERT_TRUE(came);
    EXPECT_FALSE(*came) << bytes;
  }
  EXPECT_EQ(Preferences::GetInt("Kept"), 5);
  ExpectError("The kept list of games cannot be read, and is forgotten");
  ExpectError("The preference VESK_CROSS_PROMOTION_LAST_UPDATED holds");
  ExpectError("The picture from http://127.0.0.1");
}

}  // namespace
