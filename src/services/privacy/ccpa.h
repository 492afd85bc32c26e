#pragma once

#include <string_view>

// The preference entries that hold the player's privacy choices and age.
namespace PrivacyKeys {
constexpr std::string_view kGdprNonConsent = "GDPR_NonConsent";
constexpr std::string_view kCcpaNonConsent = "CCPA_NonConsent";
constexpr std::string_view kGdprOut = "GDPROut";
constexpr std::string_view kCcpaOut = "CCPAOut";
constexpr std::string_view kPlayerAge = "PlayerAge";
constexpr std::string_view kBirthYear = "USER_AGE";
constexpr std::string_view kConsentShown = "HasShowngGDPR";
constexpr std::string_view kTrackingAccepted = "HasiOS14PopupSent";
constexpr std::string_view kTrackingRefusedAt = "AppTrackingAskAgain";

bool Contains(std::string_view key);
}  // namespace PrivacyKeys

// What the stored choices and age allow.
class CCPA {
 public:
  static constexpr int kAgeOfConsent = 16;

  // Also true for a player who never gave an age.
  static bool isMinor();
  // Old enough, and neither kind of consent refused.
  static bool AllowsAnalytics();

  // The opt-outs are a pair of their own, and steer only the engine's analytics.
  static bool isGDPR();
  static bool isCCPA();
  static bool isGDPRorCCPAOut();
  static void GDPROptOut(int value);
  static void CCPAOptOut(int value);
  static void SetEngineAnalytics();
};

// Keeps the engine's analytics off for a minor or without consent. Runs before the first scene.
class DisableAnalyticsOnStartup {
 public:
  static void OnRuntimeMethodLoad();
};
