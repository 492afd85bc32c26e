#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "platform/standins/offerwall_stand_in.h"
#include "services/ads/stand_in_page.h"

// Shows the offerwall stand-in's one offer.
class OfferPage : public StandInPage {
 public:
  static void Describe(Type<OfferPage>& type) {
    type.Base<StandInPage>().Field("amount", &OfferPage::amount);
    type.Field("whileOnOffer", &OfferPage::whileOnOffer).Field("onceTaken", &OfferPage::onceTaken);
    type.Operation("TakeOffer", &OfferPage::TakeOffer);
  }

 private:
  bool IsOpen() const override { return OfferwallStandIn::IsOpen(); }
  void TellClosed() override { OfferwallStandIn::Close(); }
  void TakeOffer() { OfferwallStandIn::TakeOffer(); }

  void Refresh() override {
    amount->SetText("+" + std::to_string(OfferwallStandIn::OfferAmount()));
    // Both nodes follow the same flag, so one gives way to the other.
    whileOnOffer->SetActive(!OfferwallStandIn::IsOfferTaken());
    onceTaken->SetActive(OfferwallStandIn::IsOfferTaken());
  }

  Handle<TextView> amount;
  Handle<Node> whileOnOffer;
  Handle<Node> onceTaken;
};

REGISTER_TYPE(OfferPage);
