// The stand-in advert.

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "platform/standins/ad_stand_in.h"

namespace {

constexpr double kSecondsToOpen = 3;

// Sits through the card to its end and closes it. The game has heard the outcome by the next line.
void WatchAd(Driver& driver, Words) {
  if (!driver.WaitUntil([] { return AdStandIn::Showing().has_value(); }, kSecondsToOpen))
    throw LineFailure("expected an advert, found none");
  if (!driver.WaitUntil([] { return AdStandIn::Showing() && AdStandIn::Showing()->HasEnded(); }))
    throw LineFailure("expected the advert to play to its end, found that it did not");
  Finger::TapNode(driver, "CloseAdvert");
  driver.Frames(2);
}

const DriveCommand kWatchAd("watch-ad", WatchAd);

}  // namespace
