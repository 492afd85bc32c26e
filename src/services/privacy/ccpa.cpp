/*
 * Answers what the stored privacy entries permit and applies the result to the engine's analytics.
 * Two separate sets of entries are in play: the non-consent entries and the age decide
 * AllowsAnalytics, while the opt-outs decide SetEngineAnalytics. Nothing is cached, so each
 * question reads the preferences afresh.
 */
#include "services/privacy/ccpa.h"

#include <algorithm>
#include <array>

#include "platform/attribution.h"
#include "platform/engine_analytics.h"
#include "platform/preferences.h"

using namespace PrivacyKeys;

// A new key must also be added to this array, or it won't be recognised here.
bool PrivacyKeys::Contains(std::string_view key) {
  constexpr std::array kAll = {kGdprNonConsent, kCcpaNonConsent,   kGdprOut,
                               kCcpaOut,        kPlayerAge,        kBirthYear,
                               kConsentShown,   kTrackingAccepted, kTrackingRefusedAt};
  return std::ranges::find(kAll, key) != kAll.end();
}

bool CCPA::isMinor() { return Preferences::GetInt(kPlayerAge) < kAgeOfConsent; }

// Each refusal counts alone: added up, a damaged entry could cancel the other out, or overflow.
bool CCPA::AllowsAnalytics() {
  // With both refusals at 0, an age of 16 passes and 15 does not.
  return Preferences::GetInt(kGdprNonConsent) <= 0 && Preferences::GetInt(kCcpaNonConsent) <= 0 && !isMinor();
}

bool CCPA::isGDPR() { return Preferences::GetInt(kGdprOut) != 0; }
bool CCPA::isCCPA() { return Preferences::GetInt(kCcpaOut) != 0; }
bool CCPA::isGDPRorCCPAOut() { return isGDPR() || isCCPA(); }

void CCPA::GDPROptOut(int value) {
  // The new value is stored first because SetEngineAnalytics reads it back from the preferences.
  Preferences::SetInt(kGdprOut, value);
  SetEngineAnalytics();
}

void CCPA::CCPAOptOut(int value) {
  Preferences::SetInt(kCcpaOut, value);
  SetEngineAnalytics();
}

void CCPA::SetEngineAnalytics() {
  // Both opt-outs are read whichever one changed, so clearing one to 0 while the other is 1 keeps
  // the analytics off.
  const bool out = isGDPRorCCPAOut();
  // Starting from the current switches leaves initializeOnStartup and limitUserTracking as they
  // were.
  EngineAnalytics::Switches switches = EngineAnalytics::GetSwitches();
  switches.enabled = switches.deviceStatsEnabled = switches.performanceReporting = !out;
  EngineAnalytics::SetSwitches(switches);
  if (out) Attribution::ForgetDevice();
}

void DisableAnalyticsOnStartup::OnRuntimeMethodLoad() {
  // When analytics are allowed the switches are left untouched; this method turns things off but
  // never on.
  if (CCPA::AllowsAnalytics()) return;
  EngineAnalytics::SetSwitches({.initializeOnStartup = false,
                                .enabled = false,
                                .deviceStatsEnabled = false,
                                .performanceReporting = false,
                                .limitUserTracking = true});
}
