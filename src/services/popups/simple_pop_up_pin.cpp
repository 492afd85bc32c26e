/*
 * Closes the open popups, fetches the ConfirmationPopup called popUpName, binds its two answers to
 * this component's virtual handlers and pushes it, in that order, so that the popup opens with its
 * handlers already in place.
 */
#include "services/popups/simple_pop_up_pin.h"

#include "engine/data/describe.h"
#include "services/hub/vesk.h"
#include "services/popups/confirmation_popup.h"
#include "services/popups/popup_navigation_controller.h"

REGISTER_TYPE(SimplePopUpPin);

void SimplePopUpPin::Describe(Type<SimplePopUpPin>& type) {
  type.Field("popUpName", &SimplePopUpPin::popUpName).Operation("GetPopUp", &SimplePopUpPin::GetPopUp);
}

void SimplePopUpPin::GetPopUp() {
  Vesk::PopUp()->CloseAll();
  auto* popup = Vesk::PopUp()->GetPopup<ConfirmationPopup>(popUpName);
  // The other popups are closed by now, so an unknown name leaves the player with no question at
  // all.
  if (!popup) return;
  popup->SetOnAccept({this, &SimplePopUpPin::OnAccept});
  popup->SetOnCancel({this, &SimplePopUpPin::OnCancel});
  Vesk::PopUp()->PushNavigationItem(popup);
}

void SimplePopUpPin::OnCancel() { Vesk::PopUp()->PopNavigationItem(); }
