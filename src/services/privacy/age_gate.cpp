/*
 * Turns a slider position into a whole age, shows it, and stores it once the player confirms.
 * ShowAge runs on waking and on each slider change, and leaves the age in ageInt, which SetAge
 * later saves and reports.
 */
#include "services/privacy/age_gate.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/slider.h"
#include "platform/attribution.h"
#include "platform/engine_analytics.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"

namespace {

constexpr int kYoungestReported = 12;
constexpr int kOldest = 65;

}  // namespace

REGISTER_TYPE(AgeGate);

void AgeGate::Describe(Type<AgeGate>& type) {
  type.Field("ageTxt", &AgeGate::ageTxt).Field("ageSlider", &AgeGate::ageSlider);
  type.Field("okButton", &AgeGate::okButton).Operation("SetAge", &AgeGate::SetAge);
}

void AgeGate::OnWake() {
  ageSlider->onValueChanged.Add(this, &AgeGate::ShowAge);
  // Brings the label, the button and ageInt in line with the slider's starting value, before any
  // change is signalled.
  ShowAge();
}

void AgeGate::OnFirstFrame() { EngineAnalytics::CustomEvent("AgeGate_Show"); }

void AgeGate::ShowAge() {
  // The cast drops the fraction, so 17.9 counts as 17.
  ageInt = static_cast<int>(ageSlider->Value());
  if (ageInt <= 0) {
    ageTxt->SetText("- -");
  } else {
    ageTxt->SetText(ageInt == kOldest ? "65+" : std::to_string(ageInt));
  }
  okButton->SetActive(ageInt != 0);
}

void AgeGate::SetAge() {
  Preferences::SetInt(PrivacyKeys::kPlayerAge, ageInt);
  // The stored age is exact, but the reported one is held between 12 and 65: an age of 7 is sent
  // as 12.
  EngineAnalytics::CustomEvent("AgeGate_Set", {{"age", std::clamp(ageInt, kYoungestReported, kOldest)}});
  // isMinor reads the preference written above, so the age must be stored first. At 15 the device
  // is forgotten, at 16 it is not.
  if (CCPA::isMinor()) Attribution::ForgetDevice();
  GetNode().SetActive(false);
}
