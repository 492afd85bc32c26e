/*
 * Two callbacks that do no more than write to the log, and keep no state between them.
 */
#include "services/analytics/social_tracking.h"

#include "engine/data/describe.h"
#include "platform/log.h"

REGISTER_TYPE(SocialTracking);

void SocialTracking::InitCallback() const {
  Log::Info("The social service has started.");
  Log::Info("Nothing is shared with it.");
}

void SocialTracking::OnHide(bool isGameShown) const {
  Log::Info("The social service has {} the game.", isGameShown ? "uncovered" : "covered");
}
