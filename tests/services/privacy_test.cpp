/*
 * Checks the age gate, the consent check behind analytics and the tracking prompt. Each test sets
 * preferences or spawns the interface, acts on it as a player would, then reads back what was
 * stored in Preferences and what was sent to outside services. The sent calls come from
 * ServiceLog, which keeps adding to its lists while a test runs, so tests compare either a whole
 * list in order or the growth of a count.
 */
#include <limits>

#include "engine/text/text_view.h"
#include "engine/ui/slider.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/standins/service_log.h"
#include "services/popups/popup_navigation_controller.h"
#include "services/privacy/age_gate.h"
#include "services/privacy/ccpa.h"
#include "support/engine_test.h"

namespace {

using PrivacyTest = EngineTest;

std::vector<std::string> EngineEvents() {
  std::vector<std::string> events;
  for (const auto& call : ServiceLog::Calls("engineAnalytics", "CustomEvent"))
    events.push_back(call["event"]);
  return events;
}

size_t Forgotten() { return ServiceLog::Calls("attribution", "ForgetDevice").size(); }

TEST_F(PrivacyTest, TheAgeGateShowsStoresAndReportsTheAge) {
  // The stored age is the one chosen, while the reported age has a floor: 5 is saved as 5 but
  // reported as 12. The device is forgotten at 15 and not at 16, and 0 means no age was chosen, so
  // the Ok button stays hidden.
  const struct {
    int age;
    std::string shown;
    bool offered;
    int reported;
    bool forgets;
  } cases[] = {{0, "- -", false, 0, false},
               {5, "5", true, 12, true},
               {15, "15", true, 15, true},
               {16, "16", true, 16, false},
               {65, "65+", true, 65, false}};
  for (const auto& [age, shown, offered, reported, forgets] : cases) {
    SCOPED_TRACE(age);
    Node& gate = Spawn("extends: Privacy/AgeGate");
    Frames();
    gate.FindChild("Window/Slider")->Get<Slider>()->SetValue(static_cast<float>(age));
    EXPECT_EQ(gate.FindChild("Window/Dial/Age")->Get<TextView>()->Text(), shown);
    EXPECT_EQ(gate.FindChild("Window/Ok")->IsActive(), offered);
    if (!offered) continue;

    // Calls from earlier cases are still in the log, so only the difference belongs to this case.
    const size_t forgottenBefore = Forgotten();
    gate.Get<AgeGate>()->SetAge();
    EXPECT_EQ(Preferences::GetInt("PlayerAge"), age);
    EXPECT_EQ(ServiceLog::Calls("engineAnalytics", "CustomEvent").back()["parameters"]["age"], reported);
    EXPECT_EQ(Forgotten() - forgottenBefore, forgets ? 1u : 0u);
    EXPECT_FALSE(gate.IsActive());
  }
  // The gate reports itself once per spawn, also for age 0, where no age is submitted.
  EXPECT_EQ(std::ranges::count(EngineEvents(), "AgeGate_Show"), std::ssize(cases));
}

// Only the switches write these, as 0 or 1; a damaged entry must still not open the gate.
TEST_F(PrivacyTest, AnyRefusalClosesTheGateWhateverTheOtherSays) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The pairs rule out deciding by the sum: -1 and 1 add up to 0 yet must refuse, and two greatest
  // ints would overflow. A value above zero in either entry refuses; a negative one, as in -5 and
  // 0, does not.
  const struct {
    int gdpr, ccpa;
    bool allowed;
  } cases[] = {{0, 0, true},   {-5, 0, true},         {1, 0, false},     {0, 1, false},     {-1, 1, false},
               {1, -1, false}, {kMost, kMost, false}, {kMost, 0, false}, {-kMost, 2, false}};
  Preferences::SetInt("PlayerAge", 30);
  for (const auto& [gdpr, ccpa, allowed] : cases) {
    Preferences::SetInt("GDPR_NonConsent", gdpr);
    Preferences::SetInt("CCPA_NonConsent", ccpa);
    EXPECT_EQ(CCPA::AllowsAnalytics(), allowed) << gdpr << ", " << ccpa;
  }
}

TEST_F(PrivacyTest, TheTrackingPromptRecordsEitherAnswer) {
  Preferences::SetInt("PlayerAge", 30);
  Spawn("EventSystem: {}");
  auto& popups =
      *Spawn("{extends: UI/Canvas, PopupNavigationController: {}}").Get<PopupNavigationController>();
  popups.Init();

  popups.GetIOS14Popup();
  Wait(0.5);
  ASSERT_TRUE(popups.IsAnyPopupOpen());
  // The clock is fixed just before the refusal so that the stored time can be compared exactly.
  Clock::Set(DateTime(2030, 3, 10, 13));
  popups.DenyIOS14Prompt();
  EXPECT_EQ(Preferences::GetString("AppTrackingAskAgain"), "2030-03-10 13:00:00.0000000");
  // A refusal leaves this entry unset, and the prompt can then be requested a second time below.
  EXPECT_FALSE(Preferences::HasKey("HasiOS14PopupSent"));
  Wait(0.5);

  popups.GetIOS14Popup();
  Wait(0.5);
  popups.AcceptIOS14Prompt();
  Wait(0.5);
  EXPECT_EQ(Preferences::GetInt("HasiOS14PopupSent"), 1);
  EXPECT_FALSE(popups.IsAnyPopupOpen());
  EXPECT_THAT(EngineEvents(), testing::ElementsAre("iOS14_PopUp–0_Denied", "iOS14_PopUp_0_AUTHORIZED"));
}

}  // namespace
