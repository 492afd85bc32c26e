/*
 * Gives an alert a cancel button and callback, which work beside the inherited accept ones and
 * likewise leave closing to the callback.
 */
#pragma once

#include "services/popups/alert_popup.h"

// An alert with a second button, for saying no.
class ConfirmationPopup : public AlertPopup {
 public:
  static void Describe(Type<ConfirmationPopup>& type);

  void SetOnCancel(OpenCloseEvent callback) { onCancelButton = std::move(callback); }
  void OnCancelButton() { onCancelButton(); }

  Handle<TextView> CancelTitle() const { return cancelTitle; }

  void OnFirstFrame() override;

 protected:
  Handle<Button> cancelButton;
  Handle<TextView> cancelTitle;

 private:
  OpenCloseEvent onCancelButton;
};
