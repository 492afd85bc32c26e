/*
 * Draws the advert that AdStandIn is running and sends the player's clicks back to it. StandInPage
 * drives the card: it asks IsOpen, halts game time, then calls Refresh, which moves the advert on
 * before reading it. No progress is stored here, so the widgets are set afresh from AdStandIn at
 * each refresh.
 */
#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "platform/standins/ad_stand_in.h"
#include "services/ads/stand_in_page.h"
#include "services/localisation/localisation.h"

// Plays the mediation stand-in's advert: a countdown, and a line that says what closing it now would mean.
class AdvertCard : public StandInPage {
 public:
  static void Describe(Type<AdvertCard>& type) {
    type.Base<StandInPage>().Field("countdown", &AdvertCard::countdown).Field("dial", &AdvertCard::dial);
    type.Field("tick", &AdvertCard::tick).Field("status", &AdvertCard::status);
    type.Field("watchKey", &AdvertCard::watchKey).Names("text key");
    type.Field("earnedKey", &AdvertCard::earnedKey).Names("text key");
    type.Field("interstitialKey", &AdvertCard::interstitialKey).Names("text key");
    type.Operation("ClickAdvert", &AdvertCard::ClickAdvert);
  }

 private:
  bool IsOpen() const override { return AdStandIn::Showing().has_value(); }
  void TellClosed() override { AdStandIn::Close(); }
  void ClickAdvert() { AdStandIn::Click(); }

  void Refresh() override {
    // Unscaled time is needed because StandInPage has set the time scale to zero; a scaled delta
    // would leave the countdown standing.
    AdStandIn::Advance(FrameTime::UnscaledDelta());
    const AdStandIn::Advert& advert = *AdStandIn::Showing();
    // Rounded up: with 4.2 of 5 seconds played, the 0.8 left shows as 1, not 0.
    const int secondsLeft = static_cast<int>(std::ceil(advert.length - advert.elapsed));
    countdown->SetText(advert.HasEnded() ? "" : std::to_string(secondsLeft));
    dial->SetFillAmount(advert.HasEnded() ? 1 : static_cast<float>(advert.elapsed / advert.length));
    tick->SetActive(advert.HasEnded());
    status->SetText(Localisation::Text(StatusKey(advert)));
  }

  // An interstitial earns nothing, so its line stays the same before and after the end.
  const std::string& StatusKey(const AdStandIn::Advert& advert) const {
    if (advert.unit == AdMediation::AdUnit::Interstitial) return interstitialKey;
    return advert.HasEnded() ? earnedKey : watchKey;
  }

  Handle<TextView> countdown;
  Handle<Image> dial;
  Handle<Node> tick;
  Handle<TextView> status;
  std::string watchKey;
  std::string earnedKey;
  std::string interstitialKey;
};

REGISTER_TYPE(AdvertCard);
