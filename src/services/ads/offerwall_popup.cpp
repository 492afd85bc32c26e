/*
 * Gives the popup one operation, in a fixed order: the popups are told to close first, then
 * ToolAdsManager is asked for the offerwall.
 */
#include "services/ads/offerwall_popup.h"

#include "engine/data/describe.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

REGISTER_TYPE(OfferwallPopup);

void OfferwallPopup::Describe(Type<OfferwallPopup>& type) {
  type.Base<ModalWithClosePopup>().Operation("OpenOfferwall", &OfferwallPopup::OpenOfferwall);
}

void OfferwallPopup::OpenOfferwall() {
  Vesk::PopUp()->CloseAll();
  Vesk::Ads()->ShowOfferwall();
}
