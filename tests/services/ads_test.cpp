#include <limits>

#include <fmt/format.h>

#include "framework/save/save_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/standins/ad_stand_in.h"
#include "platform/standins/offerwall_stand_in.h"
#include "platform/standins/service_log.h"
#include "services/ads/ads_manager.h"
#include "services/ads/offerwall_adapter.h"
#include "services/ads/tool_ads_manager.h"
#include "services/keys/keys_file.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdMediation::Notice::Kind;
using Texts = std::vector<std::string>;

// Holds the scene's manager, its loader node and the list of answers. The pointers are null until
// Open has run, and Restart calls for another Open before they are used again.
class AdsTest : public EngineTest {
 protected:
  // Settings and preferences that matter at startup have to be set before this call. It gives
  // PlaneAd a reward of 25 Shells, spawns the managers with the loader switched off, and runs
  // three frames after Init so that startup can finish.
  void Open() {
    Settings::Set("ads.placements.PlaneAd.reward", "Shells");
    Settings::Set("ads.placements.PlaneAd.amount", "25");
    Node& root = Spawn(R"(
      ToolAdsManager: {_adsManager: ., _offerwallManager: Wall, loaderObject: Loader}
      AdsManager: {}
      children: {Loader: {active: false}, Wall: {OfferwallAdapter: {}}})");
    ads = root.Get<ToolAdsManager>();
    loader = root.FindChild("Loader");
    ads->Init();
    Frames(3);
  }

  // Turns an answer into one text, such as "a true 7Gems", so a single list shows who was
  // answered, in which order and how often.
  ToolAdsManager::VideoCallback Hear(const std::string& who) {
    return [this, who](const PlacementReward& reward, bool completed) {
      heard.push_back(fmt::format("{} {} {}{}", who, completed, reward.Amount, reward.Type));
    };
  }

  // Plays the video past its end before closing it, which is what earns the reward. The frames
  // after that let the manager deal with the notices.
  void WatchToTheEnd() {
    AdStandIn::Advance(60);
    AdStandIn::Close();
    Frames(2);
  }

  // That partner parameter of each attribution event that has it.
  static Texts Attributed(const std::string& parameter) {
    Texts values;
    // The log is not cleared by Restart, so tests that restart compare with what was there before.
    for (auto& call : ServiceLog::Calls("attribution", "TrackEvent"))
      if (call["partnerParameters"].contains(parameter))
        values.push_back(call["partnerParameters"][parameter]);
    return values;
  }

  ToolAdsManager* ads = nullptr;
  Node* loader = nullptr;
  Texts heard;
};

TEST_F(AdsTest, EveryOrderOfNoticesEndsAVideoExactlyOnce) {
  using enum AdMediation::Notice::Kind;
  // In the second case the reward arrives after the close and must still count, so a close alone
  // cannot settle the answer at once. A video that ended without a reward notice counts as
  // cancelled.
  const struct {
    std::vector<Kind> notices;
    std::string outcome, status;
  } cases[] = {
      {{VideoRewarded, VideoEnded, VideoClosed}, "a true 7Gems", "Completed"},
      {{VideoEnded, VideoClosed, VideoRewarded}, "a true 7Gems", "Completed"},
      {{VideoClosed}, "a false 0", "Cancelled"},
      {{VideoEnded, VideoClosed}, "a false 0", "Cancelled"},
      {{VideoShowFailed}, "a false 0", "Error"},
      {{VideoShowFailed, VideoClosed}, "a false 0", "Error"},
  };
  for (const auto& [notices, outcome, status] : cases) {
    Restart();
    Open();
    heard.clear();
    // Takes the statuses logged so far. Exactly one more, the expected one, may be there when the
    // case ends.
    Texts statuses = Attributed("Status");
    ads->ShowVideoAd(Hear("a"), "PlaneAd");
    Frames(2);
    EXPECT_TRUE(loader->IsActive());
    // The notice names 7 Gems while the settings say 25 Shells, so the outcome shows that the
    // notice's reward is the one paid.
    for (Kind kind : notices) AdStandIn::Post({.kind = kind, .placement = {"PlaneAd", "Gems", 7}});
    Frames(3);
    statuses.push_back(status);
    EXPECT_THAT(heard, ElementsAre(outcome));
    EXPECT_EQ(Attributed("Status"), statuses);
    EXPECT_FALSE(loader->IsActive());

    // A stray reward after the answer was given must not lead to a second one.
    AdStandIn::Post({VideoRewarded});
    Frames(2);
    EXPECT_THAT(heard, ElementsAre(outcome));
  }
}

TEST_F(AdsTest, WithNoVideoReadyTheAnswerComesAtOnce) {
  Settings::Set("ads.ready", "false");
  Open();
  ads->ShowVideoAd(Hear("a"), "PlaneAd");
  // No frame has run since the request, so the answer must come from within ShowVideoAd itself.
  EXPECT_THAT(heard, ElementsAre("a false 0"));
  EXPECT_FALSE(loader->IsActive());
  EXPECT_TRUE(SaveManager::ExistVar("LastVideoAdShown"));
}

TEST_F(AdsTest, ARequestDuringAVideoDoesNotTakeItsReward) {
  Open();
  ads->ShowVideoAd(Hear("first"), "PlaneAd");
  ads->ShowVideoAd(Hear("second"), "CloudAd");
  EXPECT_TRUE(loader->IsActive());
  WatchToTheEnd();
  // The second request is refused on the spot and is therefore heard first. The first keeps its
  // callback and its PlaneAd reward, and the loader stays on for it.
  EXPECT_THAT(heard, ElementsAre("second false 0", "first true 25Shells"));
}

TEST_F(AdsTest, ACallbackMayAskForTheNextVideo) {
  Open();
  // The manager must be done with the first video before it calls back. Otherwise the inner
  // request would count as made during a video and be refused.
  ads->ShowVideoAd([this] { ads->ShowVideoAd(Hear("next"), "PlaneAd"); }, "CloudAd");
  WatchToTheEnd();
  // An empty list shows that the next video is still playing, since a refusal would already have
  // been heard.
  EXPECT_THAT(heard, IsEmpty());
  WatchToTheEnd();
  EXPECT_THAT(heard, ElementsAre("next true 25Shells"));
}

TEST_F(AdsTest, AnInterstitialReportsEachStepOnceAndAFailedLoadAsNotClosed) {
  Open();
  const auto note = [this](const std::string& step) { return [this, step] { heard.push_back(step); }; };
  const auto load = [&] {
    // The close callback serves two ends: true after the ad was closed, false when loading failed.
    ads->LoadInterstitial(note("loaded"), note("shown"),
                          [this](bool closed) { heard.push_back(closed ? "closed" : "failed"); });
    Frames(2);
  };
  Settings::Set("ads.ready", "false");
  load();
  Settings::Set("ads.ready", "true");
  load();
  EXPECT_TRUE(ads->IsInterstitialAvaible());
  ads->SetInterstitialClickAction(note("clicked"));
  // This callback must stay silent when the ad does show; the "shown" step comes from the one
  // given at loading.
  ads->ShowInterstitial(note("never"));
  AdStandIn::Click();
  // A second click on the same ad must not be reported again.
  AdStandIn::Click();
  WatchToTheEnd();
  EXPECT_THAT(heard, ElementsAre("failed", "loaded", "shown", "clicked", "closed"));
  EXPECT_THAT(Attributed("StatusID"), ElementsAre("-1", "1"));
}

TEST_F(AdsTest, OnlyAnAdultIsIdentified) {
  for (const int age : {30, 12}) {
    Restart();
    Preferences::SetInt("PlayerAge", age);
    Settings::Set("ads.advertisingId", "abc");
    // Counts from before Open serve as a baseline, because the log still holds the calls of the
    // previous round.
    const size_t identified = ServiceLog::Calls("ads", "SetUserId").size();
    const size_t refused = ServiceLog::Calls("ads", "SetConsent").size();
    Open();
    const bool adult = age == 30;
    EXPECT_EQ(Preferences::GetString("ADID", "unset"), adult ? "abc" : "");
    // The bool adds 1 or 0: an adult brings one more SetUserId and no SetConsent, a minor the
    // reverse.
    EXPECT_EQ(ServiceLog::Calls("ads", "SetUserId").size(), identified + adult);
    EXPECT_EQ(ServiceLog::Calls("ads", "SetConsent").size(), refused + !adult);
  }
}

TEST_F(AdsTest, AMinorIsServedAsAChildAndEachPlatformStartsWithItsOwnKey) {
  using Keys = ReroRarededed::KeysFile;
  const struct {
    const char* android;
    int age;
    std::string appKey;
    Texts metadata;
  } cases[] = {
      {"true",
       0,
       Keys::Mediation_AndroidNormal,
       {"is_child_directed", "do_not_sell", "NetworkA_AgeRestrictedUser", "NetworkB_COPPA",
        "NetworkC_ChildDirected", "NetworkC_UnderAge", "NetworkD_CacheFlag"}},
      {"false", 30, Keys::Mediation_IOSNormal, {"NetworkD_CacheFlag"}},
  };
  for (const auto& [android, age, appKey, metadata] : cases) {
    Restart();
    // Clears what the previous case stored; otherwise a case without an age would run with the old
    // one.
    Preferences::DeleteAll();
    if (age) Preferences::SetInt("PlayerAge", age);
    Settings::Set("device.isAndroid", android);
    const size_t before = ServiceLog::Calls("ads", "SetMetaData").size();
    Open();
    Texts keys;
    const auto calls = ServiceLog::Calls("ads", "SetMetaData");
    // Skips the calls of earlier cases. The keys that remain are compared in order, so an extra or
    // moved flag fails too.
    for (size_t call = before; call < calls.size(); ++call) keys.push_back(calls[call]["key"]);
    EXPECT_EQ(keys, metadata) << android;
    EXPECT_EQ(ServiceLog::Calls("ads", "Start").back()["appKey"], appKey);
  }
}

TEST_F(AdsTest, ThePollTellsOnlyOfBecomingReady) {
  Open();
  std::vector<bool> told;
  ads->onVideoAdAvaible.Add([&](bool available) { told.push_back(available); });
  // Each wait is long enough for a poll. The second true changes nothing and the false is not
  // announced, so two calls remain: the first true and the return to true.
  for (const char* ready : {"true", "true", "false", "true"}) {
    Settings::Set("ads.ready", ready);
    Wait(5);
  }
  EXPECT_THAT(told, ElementsAre(true, true));
}

TEST_F(AdsTest, TheScreenIsTurnedBackOnlyAfterTheVideo) {
  Open();
  // An empty callback and an empty placement name are allowed.
  ads->ShowVideoAd({}, "");
  // Turns the screen while the video is up, as an ad might. The manager must leave it alone until
  // the video has ended.
  Orientation::Set(ScreenOrientation::Landscape);
  Frames(5);
  EXPECT_EQ(Orientation::Current(), ScreenOrientation::Landscape);
  WatchToTheEnd();
  Frames(2);
  EXPECT_EQ(Orientation::Current(), ScreenOrientation::Portrait);
}

TEST_F(AdsTest, OfferwallCreditIsPaidOnlyWhenCollected) {
  Open();
  VariableBase& shells = *SaveManager::FindVariable("Currency/Currency_0_Shells");
  shells.SetValue(100);
  std::vector<Action> credits;
  ads->onOfferwallCreditAvaible.Add([&](const ToolAdsManager::PayOperation& pay, int amount) {
    // Keeps copies of the operation and the amount, since they are used after the listener has
    // returned.
    credits.push_back([&shells, pay, amount] { pay(shells, amount); });
  });
  // Zero and negative amounts must not produce a credit, so one of the three notices gets through.
  for (const int amount : {0, -5, 25})
    OfferwallStandIn::Post({.kind = Offerwall::Notice::Kind::CurrencyEarned, .amount = amount});
  Frames(2);
  ASSERT_EQ(credits.size(), 1u);
  // The credit has been announced, yet the purse changes only when the stored operation runs: 100
  // + 25 = 125.
  EXPECT_EQ(shells.GetValue<int>(), 100);
  credits[0]();
  EXPECT_EQ(shells.GetValue<int>(), 125);
  EXPECT_THAT(Attributed("RewardAmount"), ElementsAre("25"));
}

TEST_F(AdsTest, ACreditTooLargeForThePurseFillsIt) {
  Open();
  constexpr int kMost = std::numeric_limits<int>::max();
  VariableBase& shells = *SaveManager::FindVariable("Currency/Currency_0_Shells");
  shells.SetValue(kMost - 10);
  ads->onOfferwallCreditAvaible.Add(
      [&](const ToolAdsManager::PayOperation& pay, int amount) { pay(shells, amount); });
  // 2147483637 + 2147483647 does not fit in an int, so the sum has to stop at the maximum instead
  // of wrapping to a negative number.
  OfferwallStandIn::Post({.kind = Offerwall::Notice::Kind::CurrencyEarned, .amount = kMost});
  Frames(2);
  EXPECT_EQ(shells.GetValue<int>(), kMost);
}

TEST_F(AdsTest, AReloadedSceneLeavesOneOfferwallAdapterWhichShowsOnlyItsOwnPlacement) {
  // Stands for the adapter left over from an earlier scene; Open then spawns a second one.
  Spawn("OfferwallAdapter: {}");
  Frames(2);
  Open();
  // Content that arrives for another placement must not open the wall.
  OfferwallStandIn::Post({Offerwall::Notice::Kind::RequestSucceeded, {"another"}});
  Frames(2);
  EXPECT_FALSE(OfferwallStandIn::IsOpen());
  ads->ShowOfferwall();
  Frames(2);
  // Two live adapters would each show the content, so a single call shows that one is left.
  EXPECT_EQ(ServiceLog::Calls("offerwall", "ShowContent").size(), 1u);
}

}  // namespace
