#pragma once

#include "platform/offerwall.h"

// The other side of the offerwall stand-in, for whoever draws its page. The page has one offer, which can be
// taken once in a run. Settings/Ads.yaml says how it answers.
namespace OfferwallStandIn {

bool IsOpen();
int OfferAmount();
bool IsOfferTaken();
void TakeOffer();
void Close();

// For tests, which need what a real service may do and this one never does.
void Post(Offerwall::Notice notice);

}  // namespace OfferwallStandIn
