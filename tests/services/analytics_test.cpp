/*
 * Checks what the analytics managers send, hold back or drop, by reading the calls recorded in
 * ServiceLog. Consent comes from preferences such as PlayerAge, which have to be in place before
 * the managers wake. Events sent early wait until the service has started, a few frames after
 * Wake, whereas events refused for lack of consent are gone for good. Further tests cover the
 * remote record, session counting, opting out and the debug log.
 */
#include <limits>

#include "framework/save/save_manager.h"
#include "platform/clock.h"
#include "platform/engine_analytics.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/standins/service_log.h"
#include "services/analytics/tool_analitycs_manager.h"
#include "services/keys/keys_file.h"
#include "services/privacy/ccpa.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Each test starts as a player of 16, the youngest age these tests show passing the gate, since 15
// is refused. Tests of the gate clear the preferences first.
class AnalyticsTest : public EngineTest {
 public:
  AnalyticsTest() { Preferences::SetInt("PlayerAge", 16); }

  // Spawning does not start the service yet: tests run two frames before they expect events, and
  // some use that gap on purpose.
  Node& Wake() {
    return Spawn("{NTimeManager: {}, AnalyticsManager: {}, ToolAnalitycsManager: {cloudAnalytics: .}}");
  }
  // Collects one member from each recorded call, oldest first. The at() lookup makes a call
  // without that member fail the test instead of being skipped.
  static std::vector<std::string> Logged(std::string_view service, std::string_view call,
                                         const char* member) {
    std::vector<std::string> values;
    for (const auto& args : ServiceLog::Calls(service, call)) values.push_back(args.at(member));
    return values;
  }
  static std::vector<std::string> Events() { return Logged("analytics", "LogEvent", "event"); }
  static std::vector<std::string> Tokens() { return Logged("attribution", "TrackEvent", "token"); }
  // Counts events from 0 in the order they were logged; an index past the end throws.
  static std::string ParametersOf(int event) {
    return ServiceLog::Calls("analytics", "LogEvent").at(event).at("parameters").dump();
  }
};

TEST_F(AnalyticsTest, NothingIsSentOrKeptForAMinorOrWithoutConsent) {
  // Each refusal is tried by itself. The two consent rows run with age 16, restored at the end of
  // the previous round, so the age cannot be what blocks them.
  const std::pair<const char*, int> refusals[] = {
      {"PlayerAge", 0}, {"PlayerAge", 15}, {"GDPR_NonConsent", 1}, {"CCPA_NonConsent", 1}};
  Preferences::DeleteAll();
  for (const auto& [key, value] : refusals) {
    Preferences::SetInt(key, value);
    auto& analytics = *Wake().Get<AnalyticsManager>();
    Frames(2);
    AnalyticsManager::SendEvents("Secret");
    AnalyticsManager::SendEngineAnalitics("Secret");
    analytics.SendEvent("Secret", "size", 1);
    analytics.EventLogin();
    analytics.GroupJoin("crabs");
    analytics.SetUserProperty("hat", "straw");
    // The file must not exist at all, which covers calls to any service and not just the analytics
    // events.
    EXPECT_FALSE(Files::HasData("services.jsonl")) << key;
    Preferences::DeleteAll();
    Preferences::SetInt("PlayerAge", 16);
  }
  Wake();
  Frames(2);
  // Consent is now given, and still no "Secret" turns up: refused events were dropped, not queued
  // for later.
  EXPECT_THAT(Events(), ElementsAre("OnOpenApp"));
}

TEST_F(AnalyticsTest, EarlyEventsWaitInOrderAndGoOutOnce) {
  Settings::Set("device.id", "ab-cd");
  Clock::Set(DateTime(2030, 3, 10, 13));
  SaveManager::SetPersistentVariable("System", "Level", 3);
  // Sent before any manager exists, so the event has to be kept somewhere that does not depend on
  // one.
  AnalyticsManager::SendEvents("First", {{"item", "hat"}, {"price", 40}, {"share", 0.5}});
  auto& tool = *Wake().Get<ToolAnalitycsManager>();
  AnalyticsManager::SendEvents("Second");
  EXPECT_FALSE(tool.CloudAnalytics());
  Frames(2);
  EXPECT_TRUE(tool.CloudAnalytics());
  // A second Init logs OnOpenApp again but must not send the waiting events a second time.
  tool.Init();
  Frames(2);

  EXPECT_THAT(Events(), ElementsAre("OnOpenApp", "First", "Second", "OnOpenApp"));
  EXPECT_THAT(ParametersOf(0), testing::HasSubstr(R"("userID":"adcb")"));
  // Common fields come first and the event's own follow in the order given. Level, saved as the
  // number 3, goes out as text, while price and share stay numbers.
  EXPECT_EQ(ParametersOf(1), R"({"timeStamp":"2030-03-10 13:00:00.0000000","Level":"3","userID":"",)"
                             R"("item":"hat","price":40,"share":0.5})");
}

TEST_F(AnalyticsTest, AnUnavailableServiceStartsNothing) {
  Settings::Set("cloud.available", "false");
  // Announces the error before Wake, which is the call that leads to it.
  ExpectError("UnavailableOther");
  Wake();
  Frames(2);
  AnalyticsManager::SendEvents("Waiting");
  // Even the opening event is missing, so the whole start was skipped and "Waiting" was not sent.
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_FALSE(AnalyticsManager::MessagingInitialized());
}

TEST_F(AnalyticsTest, TheTutorialIsCompleteOnlyWhenItsVariableReadsTrue) {
  Wake().Get<ToolAnalitycsManager>()->Init();
  Frames(2);
  VariableBase& finished = *SaveManager::FindVariable("91e28a3b-9a88-47c6-8d8c-975327751534");
  finished.SetValue(false);
  Notice(InputEvent::Kind::Blur);
  // No tutorial block has been finished yet, so leaving the app must not store anything.
  EXPECT_FALSE(Preferences::HasKey("ApplicationQuitPause"));

  AnalyticsManager::SetLastFinishedBlock({4, "Feed the crab"});
  Notice(InputEvent::Kind::Focus);
  Notice(InputEvent::Kind::Blur);
  // Changes the variable between two rounds of focus and blur, so one run shows both the
  // incomplete and the complete report.
  finished.SetValue(true);
  Notice(InputEvent::Kind::Focus);
  Notice(InputEvent::Kind::Blur);

  using Keys = AttributionKeys::KeysFile;
  // Two FTUE events are expected although the app is left three times: the first blur had no block
  // to report, and the last one adds no event.
  ASSERT_THAT(Events(), ElementsAre("OnOpenApp", "OnOpenApp", "OnFocusApp", "FTUE", "FTUE", "OnFocusApp"));
  EXPECT_THAT(ParametersOf(3), testing::EndsWith(R"("complete":"false","stepTutorial":4})"));
  EXPECT_THAT(ParametersOf(4), testing::EndsWith(R"("complete":"true","stepTutorial":4})"));
  // Both reports send the FTUE token, but the completion token goes out once, after the variable
  // reads true.
  EXPECT_THAT(Tokens(), ElementsAre(Keys::FTUE_Android.Value(), Keys::FTUE_Android.Value(),
                                    Keys::Tutorial_Completed_Android.Value()));
}

TEST_F(AnalyticsTest, TheRemoteRecordSparesTheSaveAndThePrivacyAnswers) {
  Preferences::SetString("same", "old");
  // The record mixes values to be taken with names that must be left alone: save collections,
  // privacy answers and a section other than Analytics.
  Files::WriteData("remote-record.json",
                   R"({"Other": {"stray": "1"}, "Analytics": {"same": "old", "cohort": "B",
      "CollectionN": "x", "Collection": "x", "OldCollection": "x", "CollectionN_Unreadable_1": "x",
      "PlayerAge": "40", "GDPR_NonConsent": "0"}})");
  Wake();
  Frames(2);
  // From the record just cohort is new. CollectionN is present, but the next check shows that it
  // does not hold the record's "x".
  EXPECT_THAT(Preferences::Keys(), ElementsAre("CollectionN", "PlayerAge", "cohort", "same"));
  EXPECT_NE(Preferences::GetString("CollectionN"), "x");
  EXPECT_EQ(Preferences::GetInt("PlayerAge"), 16);
  // The entry "same" already had that value, so it is not sent as a user property, while the new
  // cohort is.
  EXPECT_THAT(Logged("analytics", "SetUserProperty", "name"),
              ElementsAre("sign_up_method", "engineAnaliticsUserID", "userTimeZone", "Language", "cohort"));
}

TEST_F(AnalyticsTest, SessionMilestonesIgnoreTheGate) {
  // Removes the age set by the constructor, so the ordinary gate would refuse; the session tokens
  // must go out all the same.
  Preferences::DeleteAll();
  Settings::Set("attribution.sessionTokens", "second,fourth,eighth");
  std::vector<size_t> sentSoFar;
  for (int session = 1; session <= 9; ++session) {
    Spawn("AttributionSessionTracking: {}");
    // Each spawn counts as a session, and its token is sent after a delay that this wait outlasts.
    Wait(3.1);
    sentSoFar.push_back(Tokens().size());
  }
  // The three tokens belong to sessions 2, 4 and 8, so the total rises there and stays level in
  // between.
  EXPECT_THAT(sentSoFar, ElementsAre(0, 1, 1, 2, 2, 2, 2, 3, 3));
  EXPECT_THAT(Tokens(), ElementsAre("second", "fourth", "eighth"));
}

TEST_F(AnalyticsTest, ASessionCountAtItsLimitStaysThere) {
  Preferences::SetInt("TotalSessions", std::numeric_limits<int>::max());
  Spawn("AttributionSessionTracking: {}");
  Wait(3.1);
  // Adding one would overflow a signed int, which is undefined in C++, so the count has to stay
  // where it is.
  EXPECT_EQ(Preferences::GetInt("TotalSessions"), std::numeric_limits<int>::max());
  EXPECT_THAT(Tokens(), IsEmpty());
}

TEST_F(AnalyticsTest, OptingOutStopsTheEnginesAnalyticsAndForgetsTheDevice) {
  CCPA::GDPROptOut(1);
  // A "no" to one opt-out must not cancel the other: the refusal from the line above still stands,
  // so "Out" is not sent.
  CCPA::CCPAOptOut(0);
  EngineAnalytics::CustomEvent("Out");
  CCPA::GDPROptOut(0);
  EngineAnalytics::CustomEvent("In");
  EXPECT_THAT(Logged("engineAnalytics", "CustomEvent", "event"), ElementsAre("In"));
  EXPECT_EQ(ServiceLog::Calls("attribution", "ForgetDevice").size(), 2);
}

TEST_F(AnalyticsTest, TheDebugLogDropsWholeLines) {
  auto& analytics = *Wake().Get<AnalyticsManager>();
  analytics.DebugLog("first");
  analytics.DebugLog("second");
  // The three lines exceed the limit by a few characters. Cutting just those would leave the tail
  // of "first"; dropping that line whole makes the log start at "second".
  analytics.DebugLog(std::string(AnalyticsManager::kMaxLogSize - 10, 'x'));
  EXPECT_TRUE(analytics.LogText().starts_with("second\nx"));
}

}  // namespace
