#include "engine/data/describe.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"

// What the controls of the consent panels call.
class SetPrivacyPreferences : public Component {
 public:
  static void Describe(Type<SetPrivacyPreferences>& type) {
    type.Operation("EnableGDPRTracking", &SetPrivacyPreferences::EnableGDPRTracking)
        .Operation("DisableGDPRTracking", &SetPrivacyPreferences::DisableGDPRTracking)
        .Operation("EnableCCPATracking", &SetPrivacyPreferences::EnableCCPATracking)
        .Operation("DisableCCPATracking", &SetPrivacyPreferences::DisableCCPATracking);
  }

  void EnableGDPRTracking() { Preferences::SetInt(PrivacyKeys::kGdprNonConsent, 0); }
  void DisableGDPRTracking() { Refuse(PrivacyKeys::kGdprNonConsent); }
  void EnableCCPATracking() { Preferences::SetInt(PrivacyKeys::kCcpaNonConsent, 0); }
  void DisableCCPATracking() { Refuse(PrivacyKeys::kCcpaNonConsent); }

 private:
  // Some events go straight to the engine's analytics, so a refusal must not wait for the next start.
  static void Refuse(std::string_view key) {
    Preferences::SetInt(key, 1);
    DisableAnalyticsOnStartup::OnRuntimeMethodLoad();
  }
};

REGISTER_TYPE(SetPrivacyPreferences);
