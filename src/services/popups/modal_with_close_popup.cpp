/*
 * Wires an optional close button and leaves the rest to ModalPopup.
 */
#include "services/popups/modal_with_close_popup.h"

#include "engine/data/describe.h"
#include "engine/ui/button.h"

REGISTER_TYPE(ModalWithClosePopup);

void ModalWithClosePopup::Describe(Type<ModalWithClosePopup>& type) {
  type.Base<ModalPopup>().Field("closeButton", &ModalWithClosePopup::closeButton);
  type.Operation("OnCloseButton", &ModalWithClosePopup::OnCloseButton);
}

void ModalWithClosePopup::OnFirstFrame() {
  if (closeButton) closeButton->onClick.Add(this, &ModalWithClosePopup::OnCloseButton);
  // Still needed for the accept button, which the base wires.
  ModalPopup::OnFirstFrame();
}
