#pragma once

#include <optional>

#include "platform/ad_mediation.h"

// The other side of the mediation stand-in, for whoever draws its advert. Settings/Ads.yaml says how it
// answers.
namespace AdStandIn {

struct Advert {
  bool HasEnded() const { return elapsed >= length; }

  AdMediation::AdUnit unit;
  AdMediation::Placement placement;
  double length = 0;
  double elapsed = 0;
};

// What is on show.
const std::optional<Advert>& Showing();
void Advance(double seconds);
void Click();
// A video pays only if it has ended.
void Close();

// For tests, which need what a real service may do and this one never does.
void Post(AdMediation::Notice notice);

}  // namespace AdStandIn
