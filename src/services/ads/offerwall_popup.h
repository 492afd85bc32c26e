#pragma once

#include "services/popups/modal_with_close_popup.h"

// Invites the player to the offerwall.
class OfferwallPopup : public ModalWithClosePopup {
 public:
  static void Describe(Type<OfferwallPopup>& type);

  void OpenOfferwall();
};
