/*
 * Waits for a delay of 3 after the first frame, then compares the stored session number with the
 * milestones, sends the event paired with a match, and stores the next number for the launch to
 * come.
 */
#include "services/analytics/attribution_session_tracking.h"

#include <limits>

#include "engine/data/describe.h"
#include "platform/attribution.h"
#include "platform/preferences.h"

REGISTER_TYPE(AttributionSessionTracking);

void AttributionSessionTracking::Describe(Type<AttributionSessionTracking>& type) {
  type.Field("itteratorToSendMetric", &AttributionSessionTracking::itteratorToSendMetric);
  type.Field("attributionEventToSend", &AttributionSessionTracking::attributionEventToSend);
}

void AttributionSessionTracking::OnFirstFrame() {
  After(3, {this, &AttributionSessionTracking::CountSession});
}

void AttributionSessionTracking::CountSession() const {
  // The stored number is that of the session now running, so a missing key counts as the first.
  const int session = Preferences::GetInt(kTotalSessionsKey, 1);
  // The lists are paired by index and the shorter one ends the loop: with two events for the
  // milestones 2, 4 and 8, session 8 sends nothing but is still counted.
  for (size_t index = 0; index < std::min(itteratorToSendMetric.size(), attributionEventToSend.size());
       ++index)
    if (itteratorToSendMetric[index] == session) Attribution::TrackEvent({attributionEventToSend[index]});
  // A damaged count at the limit stays there.
  if (session < std::numeric_limits<int>::max()) Preferences::SetInt(kTotalSessionsKey, session + 1);
}
