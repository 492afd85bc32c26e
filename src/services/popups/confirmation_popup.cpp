/*
 * Adds a cancel button beside the alert's accept button, with a callback of its own.
 */
#include "services/popups/confirmation_popup.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"

REGISTER_TYPE(ConfirmationPopup);

void ConfirmationPopup::Describe(Type<ConfirmationPopup>& type) {
  type.Base<AlertPopup>();
  type.Field("cancelButton", &ConfirmationPopup::cancelButton)
      .Field("cancelTitle", &ConfirmationPopup::cancelTitle);
  type.Operation("OnCancelButton", &ConfirmationPopup::OnCancelButton);
}

void ConfirmationPopup::OnFirstFrame() {
  // The base wires the accept button; without this call only cancel would answer.
  AlertPopup::OnFirstFrame();
  if (cancelButton) cancelButton->onClick.Add(this, &ConfirmationPopup::OnCancelButton);
}
