/*
 * Runs the splash that questions the player before the title. The load starts first, so it goes on
 * behind the consent panel, the age panel, the tip and the title, which follow one another in
 * GameLoadRoutine. Each panel is watched until its node is inactive. OnUpdate notes taps in
 * hasTapped, and WaitForTap acts on them before the hand-over.
 */
#include "game/startup/splash_scene_loader_with_suggestions.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "platform/clock.h"
#include "platform/engine_analytics.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/analytics/attribution_session_tracking.h"
#include "services/localisation/localisation.h"

namespace Quenlow {

REGISTER_TYPE(SplashSceneLoaderWithSuggestions);

namespace {

using Loader = SplashSceneLoaderWithSuggestions;

constexpr int kPromptMaterial = 2;
// The questions and the tip are the game's first text, shown as the splash's animation calls LoadGame. Their
// art and texts are read on other threads once the first frame is on screen, and the texts taken in at a
// quiet moment before that call.
constexpr double kTextsTakenInAfter = 1;

// The time zone is all that the game knows of where the player lives.
std::string GuessUserType() {
  // Both ends count: offsets of -2 and 3 give "EU", while -3 and 4 give "WW".
  const int hours = Clock::UtcOffset().Hours();
  return hours >= -2 && hours <= 3 ? "EU" : "WW";
}

Routine UntilClosed(Handle<Node> panel) {
  while (panel && panel->IsActive()) co_await Seconds(0.3);
}

}  // namespace

void Loader::Describe(Type<Loader>& type) {
  type.Base<SplashLoaderBase>().Field("ageGate", &Loader::ageGate);
  type.Field("suggestionBox", &Loader::suggestionBox);
  type.Field("suggestionBoxAnimator", &Loader::suggestionBoxAnimator);
  type.Field("loadingText", &Loader::loadingText).Field("GDPR", &Loader::GDPR);
}

Loader* Loader::Instance() { return RunState<Handle<Loader>>().Get(); }

void Loader::OnWake() { RunState<Handle<Loader>>() = this; }

void Loader::OnFirstFrame() { Start(ReadQuestionsAhead()); }

void Loader::OnUpdate() {
  // The tap is kept in a flag because WaitForTap looks once per fixed step and could miss a press
  // that is reported for a single frame.
  if (Input::WasPressed(MouseButton::Left)) hasTapped = true;
}

Routine Loader::GameLoadRoutine() {
  StartHeldLoad();
  const std::string userType = GuessUserType();
  Preferences::SetString("UserType", userType);
  // A missing count reads as 1, so it is taken as the first session.
  if (Preferences::GetInt(AttributionSessionTracking::kTotalSessionsKey, 1) == 1)
    EngineAnalytics::CustomEvent(userType + "_StartGame");

  co_await AskConsent(userType);
  co_await AskAge(userType);
  // The box has to be active before WaitForTap, whose loop would otherwise end without a tap.
  suggestionBox->SetActive(true);
  co_await ShowTitle();
  co_await WaitForTap();
  co_await HandOver();
}

Routine Loader::ReadQuestionsAhead() {
  co_await NextFrame();
  for (const Handle<Node>& panel : {GDPR, ageGate})
    if (panel) PrefetchImagesUnder(*panel);
  Localisation::Prefetch();
  co_await Seconds(kTextsTakenInAfter);
  Localisation::Load();
}

Routine Loader::AskConsent(std::string userType) {
  // Decided once, before the panel opens. The closing event then pairs with the showing one,
  // whatever the preference holds by that time.
  const bool due = userType == "EU" && Preferences::GetInt(PrivacyKeys::kConsentShown) == 0;
  if (due) {
    GDPR->SetActive(true);
    EngineAnalytics::CustomEvent("EU_ShowGDPR");
  }
  // Waits even when the question is not due, so a panel that is already open still holds up the
  // title.
  co_await UntilClosed(GDPR);
  if (due) EngineAnalytics::CustomEvent("EU_CloseGDPR");
}

Routine Loader::AskAge(std::string userType) {
  const bool due = Preferences::GetInt(PrivacyKeys::kPlayerAge) == 0;
  if (due) {
    EngineAnalytics::CustomEvent(userType + "_ShowAgeGate");
    // The event goes out a second before the panel appears, so the time between the two events
    // includes this pause.
    co_await Seconds(1);
    ageGate->SetActive(true);
  }
  co_await UntilClosed(ageGate);
  if (due) EngineAnalytics::CustomEvent(userType + "_CloseAgeGate");
}

Routine Loader::WaitForTap() {
  Localisation::ApplyFont(*loadingText, kPromptMaterial);
  loadingText->SetText(Localisation::Text("TapToContinue"));
  // Forgets taps made on the questions or during the title, so that the prompt needs a new one.
  hasTapped = false;
  while (suggestionBox->IsActive()) {
    // The tap does not end the wait. It sets the animator's flag, again on each step, and the loop
    // runs until the box is inactive.
    if (hasTapped) suggestionBoxAnimator->SetFlag("Exit", true);
    co_await FixedStep();
  }
}

}  // namespace Quenlow
