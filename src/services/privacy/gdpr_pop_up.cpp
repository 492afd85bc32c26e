/*
 * Records that the consent panel was answered and hides its node; the choices themselves are
 * stored elsewhere, by SetPrivacyPreferences.
 */
#include "services/privacy/gdpr_pop_up.h"

#include "engine/data/describe.h"
#include "platform/preferences.h"
#include "services/privacy/ccpa.h"

REGISTER_TYPE(GDPRPopUp);

void GDPRPopUp::Describe(Type<GDPRPopUp>& type) {
  type.Operation("AcceptAndKill", &GDPRPopUp::AcceptAndKill);
}

void GDPRPopUp::AcceptAndKill() {
  Preferences::SetInt(PrivacyKeys::kConsentShown, 1);
  GetNode().SetActive(false);
}
