#pragma once

#include "services/popups/modal_popup.h"

// A modal popup with a close button in its corner. The button only runs its callback, on every press.
class ModalWithClosePopup : public ModalPopup {
 public:
  static void Describe(Type<ModalWithClosePopup>& type);

  void SetonClose(OpenCloseEvent callback) { onCloseButton = std::move(callback); }
  void OnCloseButton() { onCloseButton(); }

  void OnFirstFrame() override;

 protected:
  Handle<Button> closeButton;

 private:
  OpenCloseEvent onCloseButton;
};
