/*
 * Tests the cross-promotion and reward code against a local server that plays the web site.
 * Launch() points the game at that server and spawns the scene, which asks for the list of games;
 * Settle() then runs the world until no request is left. The list lives in memory and in
 * Preferences, so tests use Restart() to drop the first and Stored() to compare the second.
 * Several tests override a path with a bad reply and check that the stored values and the list
 * survive.
 */
#include "framework/web/web_site.h"

#include "devserver/dev_server.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "services/crosspromotion/cross_promotion_state.h"
#include "services/crosspromotion/game_views.h"
#include "services/crosspromotion/vesk_cross_actions.h"
#include "services/crosspromotion/vesk_cross_interstatial.h"
#include "services/crosspromotion/vesk_cross_promo.h"
#include "services/promo/vesk_net_input_field.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

constexpr const char* kGamesPath = "/api/game/";
constexpr const char* kClaimPath = "/api/claim-reward";

std::vector<DevServer::Reply> BadReplies() {
  // Valid JSON followed by as many spaces as a reply may have bytes. Spaces after JSON are
  // allowed, so the length alone is at fault.
  const std::string oversized =
      R"({"games": [], "game": "Rumbleton"})" + std::string(Http::kMaxReplyBytes, ' ');
  // Six replies: empty, no JSON, cut short, without a list, too long, and a good body under status
  // 500. Tests that treat one of them differently take it out first.
  return {{""}, {"<html>"}, {R"({"games": [{"na)"}, {"[]"}, {oversized}, {R"({"games": []})", 500}};
}

// Copies each stored preference, so that comparing two copies also finds entries that were added
// or removed.
std::map<std::string, PreferenceValue> Stored() {
  std::map<std::string, PreferenceValue> all;
  for (const std::string& key : Preferences::Keys()) all[key] = *Preferences::Find(key);
  return all;
}

VeskGame Game(std::string name, int level = 0) {
  VeskGame game;
  game.name = std::move(name);
  game.cross_promotion = level;
  return game;
}

class WebSiteTest : public EngineTest {
 protected:
  // The host is set before anything is spawned, because the first request goes out as the scene
  // starts. A second call without Restart() acts as a reload of the scene, and poster then refers
  // to the newly spawned one.
  void Launch() {
    Settings::Set("web.host", server.Url());
    Spawn("{HttpRequestCore: {}, VeskNetActions: {}}");
    poster = Spawn("extends: Game/_CrossPromotion").GetInChildren<VeskCrossInterstatial>();
    Settle();
  }

  void Settle() {
    // Gives requests that start after a delay time to begin; without it the loop could find
    // nothing under way and end at once.
    Wait(0.25);
    while (Http::IsBusy()) {
      Http::WaitForReplies(10);
      Http::Poll();
      // A reply may start the next request.
      Frames(2);
    }
    Frames(2);
  }

  // Types a code, sends it and returns what the box shows afterwards. The box is spawned on first
  // use and kept for later claims in the same test.
  std::string Claim(const std::string& code) {
    if (!box) box = Spawn("extends: Promo/CodeBox").GetInChildren<VeskNetInputField>();
    box->inputField()->SetText(code);
    box->CallPromoCode();
    Settle();
    return box->inputField()->Text();
  }

  DevServer server;
  Handle<VeskCrossInterstatial> poster;
  Handle<VeskNetInputField> box;
};

TEST_F(WebSiteTest, AHostNameIsReachedOverHttps) {
  Settings::Set("web.host", "example.org");
  // A bare host name gets https in front, while the address of the local server, set by Launch(),
  // already carries its scheme.
  EXPECT_EQ(CrossPromotionState::URL(), "https://example.org/api/game/");
  EXPECT_EQ(Quenlow::NetPromo::NetState::REWARD_URL(), "https://example.org:3979/api/claim-reward");
}

TEST_F(WebSiteTest, TheListIsFetchedOnceADay) {
  Launch();
  EXPECT_EQ(Preferences::GetString(CrossPromotionState::LAST_UPDATED_KEY), "2030-03-10 13:00");
  // The hours add up, and so do the fetches. After 23 hours the kept list still serves, so the
  // count stays at 1; another 2 hours make 25, and a second request goes out.
  for (const auto& [hours, fetches] : {std::pair{23, 1u}, {2, 2u}}) {
    Clock::Skip(TimeSpan::FromHours(hours));
    Restart();
    Launch();
    EXPECT_EQ(server.RequestsTo(kGamesPath).size(), fetches);
    EXPECT_EQ(CrossPromotionState::games().value().at(1).name, "Moth Post");
    EXPECT_TRUE(poster->hasBeenLoaded);
  }
}

TEST_F(WebSiteTest, AReloadedSceneReplacesThePosterThatOutlivedIt) {
  Launch();
  Launch();
  // Of the two posters spawned, only the one from the second scene may remain.
  EXPECT_THAT(World::FindAll<VeskCrossInterstatial>(), ElementsAre(poster.Get()));
  EXPECT_TRUE(poster->hasBeenLoaded);
  EXPECT_EQ(VeskCrossActions::GameName(), "Rumbleton");
  // The second launch found the list already there and did not ask again.
  EXPECT_EQ(server.RequestsTo(kGamesPath).size(), 1u);
}

TEST_F(WebSiteTest, ABadListFailsAndKeepsWhatIsStored) {
  Launch();
  // Moves the time on, so that a newly written time of update would differ from the one stored
  // before.
  Clock::Skip(TimeSpan::FromHours(1));
  const auto before = Stored();
  int failures = 0;
  CrossPromotionState::FailedGameEvent().Add([&] { ++failures; });
  // "[]" reads, and only holds no list (below).
  auto replies = BadReplies();
  std::erase_if(replies, [](const DevServer::Reply& reply) { return reply.text == "[]"; });
  // These read as JSON and do hold a list, but its entries are not usable games.
  replies.insert(replies.end(), {{R"({"games": [7]})"}, {R"({"games": [{"order": "first"}]})"}});
  ExpectError("The reply from the games service cannot be read");
  for (const DevServer::Reply& reply : replies) {
    SCOPED_TRACE(reply.text.substr(0, 30));
    server.Override(kGamesPath, reply);
    VeskCrossActions::instance()->GetGames();
    Settle();
    // Reads the count and sets it back to 0, so each reply has to cause exactly one failure.
    EXPECT_EQ(std::exchange(failures, 0), 1);
    EXPECT_TRUE(Stored() == before);
    EXPECT_EQ(CrossPromotionState::games().value().size(), 5u);
  }
}

// A reply that holds no list is kept and timed like a list, tells no one, and leaves the list in memory as it
// was. Kept, it gives no list, so the next start asks again.
TEST_F(WebSiteTest, AReplyWithoutAListIsKeptAndRaisesNothing) {
  Launch();
  int events = 0;
  CrossPromotionState::SuccessGamesEvent().Add([&] { ++events; });
  CrossPromotionState::FailedGameEvent().Add([&] { ++events; });
  for (const char* text : {"{}", R"({"games": null})", R"({"games": {"name": "Tide"}})", "[]", "null"}) {
    SCOPED_TRACE(text);
    // After 25 hours the list is out of date and is not given out, though it is still in memory.
    // The reply below renews the time, and the same five games are given out again.
    Clock::Skip(TimeSpan::FromHours(25));
    EXPECT_FALSE(CrossPromotionState::games());
    server.Override(kGamesPath, {text});
    VeskCrossActions::instance()->GetGames();
    Settle();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Preferences::GetString(CrossPromotionState::JSON_STRING_KEY), text);
    EXPECT_EQ(Preferences::GetString(CrossPromotionState::LAST_UPDATED_KEY),
              Clock::Now().ToString(CrossPromotionState::DATE_FORMAT));
    EXPECT_EQ(CrossPromotionState::games().value().size(), 5u);
  }
  const std::size_t asked = server.RequestsTo(kGamesPath).size();
  Restart();
  Launch();
  EXPECT_FALSE(CrossPromotionState::games());
  // The last kept reply, "null", gives no list after the restart, so one more request goes out
  // even though its time is fresh.
  EXPECT_EQ(server.RequestsTo(kGamesPath).size(), asked + 1);
}

TEST_F(WebSiteTest, ABadPosterGivesWayToTheOfflineCopy) {
  Launch();
  VeskGame game = poster->game().value();
  game.intersitial = server.Url("/bad.png");
  const auto before = Stored();
  for (const DevServer::Reply& reply : BadReplies()) {
    server.Override("/bad.png", reply);
    // Cleared before each reply, so that the check below cannot pass on the result of the previous
    // one.
    poster->usingMemory = false;
    poster->SetGame(game);
    Settle();
    EXPECT_TRUE(poster->usingMemory && poster->hasBeenLoaded);
    EXPECT_TRUE(Stored() == before);
  }
  ExpectError("The picture from " + game.intersitial + " cannot be read");
}

// The desktop would open a mail link, so only the game's own check keeps it shut.
TEST_F(WebSiteTest, OnlyWebAddressesAreFetchedOrOpened) {
  // The file is part of the server's own fixtures, so reading it would work. A poster that stays
  // unloaded therefore shows that the address was refused.
  const std::string file = "file://" + (server.fixtureFolder / "pictures/moth-post-icon.png").string();
  server.fixture["games"] = {{{"cross_promotion", 1},
                              {"intersitial", file},
                              {"androidLink", "mailto:a@example.org"},
                              {"iOSLink", "mailto:i@example.org"}}};
  Launch();
  // The game itself is accepted; it is its addresses that are not used.
  ASSERT_TRUE(poster->game());
  poster->ClickPromo();
  EXPECT_FALSE(poster->hasBeenLoaded);
  // The click must not even store the link, since a stored one could be opened later.
  EXPECT_EQ(Preferences::GetString("WebLink"), "");

  const Node& list = Spawn("extends: Promo/GameList");
  auto& install = *list.FindChild("Row1/Install")->Get<VeskCrossInstallButton>();
  ASSERT_TRUE(install.game());
  install.button()->Click();
  EXPECT_THAT(Desktop::OpenedUrls(), testing::IsEmpty());
}

TEST_F(WebSiteTest, ThePosterPrefersHigherLevelsAndOtherGames) {
  Launch();
  // In turn: level 2 wins over 1, level 1 wins over none, and Rumbleton, the game that is running,
  // is passed over despite its higher level.
  const std::vector<VeskGame> lists[] = {{Game("A", 1), Game("Wanted", 2)},
                                         {Game("A"), Game("Wanted", 1)},
                                         {Game("Rumbleton", 2), Game("Wanted", 1)}};
  for (const auto& list : lists) {
    // Sets another game first, so a choice left over from the previous list cannot pass.
    poster->SetGame(Game("Before"));
    poster->OnGamesAreReady(list);
    EXPECT_EQ(poster->game()->name, "Wanted");
  }
}

TEST_F(WebSiteTest, BannersShowDifferentGamesEvenFromAShortList) {
  auto& banners = *Spawn("extends: Promo/Banners").Get<VeskCrossPromo>();
  // A list with nothing but the running game leaves no candidate, and must not upset the call that
  // follows.
  banners.HandleGames(std::vector{Game("Rumbleton")});
  banners.HandleGames(std::vector{Game("A"), Game("Rumbleton"), Game("B")});
  // Two candidates for three places: the third stays empty rather than repeat a game.
  EXPECT_THAT(banners.gameNames, ElementsAre("A", "B", ""));
  // Done ten times and compared in any order, since what matters is that the three games each
  // appear once, whichever place they take.
  for (int i = 0; i < 10; ++i) {
    banners.HandleGames(std::vector{Game("Rumbleton"), Game("A"), Game("B"), Game("C")});
    EXPECT_THAT(banners.gameNames, testing::UnorderedElementsAre("A", "B", "C"));
  }
}

TEST(VeskGameTest, ReadsHtmlColours) {
  // Three digits, eight digits with alpha, and a colour name in mixed case all read. Five digits
  // or letters outside the hexadecimal range give opaque black.
  const std::pair<const char*, Color> cases[] = {{"#F00", {1, 0, 0, 1}},
                                                 {"#00ff0000", {0, 1, 0, 0}},
                                                 {"Blue", {0, 0, 1, 1}},
                                                 {"#fffff", {0, 0, 0, 1}},
                                                 {"#ggg", {0, 0, 0, 1}}};
  for (const auto& [text, color] : cases) {
    VeskGame game;
    game.colorFG = text;
    EXPECT_EQ(game.ColorFG(), color) << text;
  }
}

TEST_F(WebSiteTest, AStoreLinkIsThePlatformsOwnWebAddress) {
  const struct {
    // A refused address gives an empty link and does not fall back on the other platform's, as the
    // file address in the third case shows. The scheme may be in capitals and is returned as
    // written, and an address without a host is refused.
    const char *android, *androidLink, *iOSLink, *opened;
  } cases[] = {{"true", "https://a.example", "https://i.example", "https://a.example"},
               {"false", "https://a.example", "HTTP://i.example", "HTTP://i.example"},
               {"true", "file:///etc/passwd", "https://i.example", ""},
               {"false", "https://a.example", "javascript:alert(1)", ""},
               {"true", "https:///no-host", "", ""}};
  for (const auto& [android, androidLink, iOSLink, opened] : cases) {
    Settings::Set("device.isAndroid", android);
    VeskGame game;
    game.androidLink = androidLink;
    game.iOSLink = iOSLink;
    EXPECT_EQ(game.StoreLink(), opened) << androidLink << " " << iOSLink;
  }
}

TEST_F(WebSiteTest, TheBoxShowsEachOutcomeOfACode) {
  Settings::Set("promo.qaCodes", "giveeverything");
  Launch();
  EXPECT_EQ(Claim(""), "");
  // The code stays in the box as typed, and the check below shows that it was not sent.
  EXPECT_EQ(Claim("DRIFTWOOD"), "DRIFTWOOD");
  EXPECT_EQ(Claim("giveeverything"), "Cheater cheater!");
  // The empty box, the first code and the testers' code are all settled without the server.
  EXPECT_THAT(server.RequestsTo(kClaimPath), testing::IsEmpty());
  EXPECT_EQ(Claim("LOWTIDE"), "Claimed. Well spotted.");
  EXPECT_EQ(Claim("BISCUIT"), "Wrong game!");
  // The same letters in other capitals are not taken for the testers' code set above.
  EXPECT_EQ(Claim("GiveEverything"), "u.u");
  const std::map<std::string, std::string> form{
      {"uuid", Device::Id()}, {"reward", "LOWTIDE"}, {"gameName", "Rumbleton"}};
  EXPECT_EQ(server.RequestsTo(kClaimPath).at(0).fields, form);
}

TEST_F(WebSiteTest, ABadClaimReplyFailsAndStoresNothing) {
  Launch();
  // One good claim first, so that whatever it stores is already part of the copy and a change
  // caused by a bad reply stands out.
  Claim("LOWTIDE");
  const auto before = Stored();
  ExpectError("The reply from the reward service cannot be read");
  for (const DevServer::Reply& reply : BadReplies()) {
    server.Override(kClaimPath, reply);
    EXPECT_EQ(Claim("LOWTIDE"), "u.u") << reply.text.substr(0, 30);
    EXPECT_TRUE(Stored() == before);
  }
}

TEST_F(WebSiteTest, AClaimIsLoggedWithoutItsToken) {
  Launch();
  std::string log;
  Log::SetListener([&](LogLevel, std::string_view line) { log += line; });
  Claim("LOWTIDE");
  // The listener writes to a local string, so it is removed before that string goes out of scope.
  Log::SetListener(nullptr);
  // Shows that the reply was logged at all; otherwise the missing token below would prove nothing.
  EXPECT_THAT(log, testing::HasSubstr("Well spotted"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("fixture-token")));
}

}  // namespace
