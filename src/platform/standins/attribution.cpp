/*
 * Writes attribution calls to the service log, where an event's revenue and currency appear only
 * if it has them.
 */
#include "platform/attribution.h"

#include "platform/standins/service_log.h"

void Attribution::TrackEvent(const AttributionEvent& event) {
  // The parameters' object is there even when it is empty.
  ServiceLog::Args args = {{"token", event.token}, {"partnerParameters", ServiceLog::Args::object()}};
  for (const auto& [name, value] : event.partnerParameters) args["partnerParameters"][name] = value;
  if (event.revenue) {
    args["revenue"] = event.revenue->amount;
    args["currency"] = event.revenue->currency;
  }
  ServiceLog::Record("attribution", "TrackEvent", args);
}

void Attribution::ForgetDevice() { ServiceLog::Record("attribution", "ForgetDevice"); }
