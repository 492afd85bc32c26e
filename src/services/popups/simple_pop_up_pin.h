#pragma once

#include <string>

#include "engine/core/component.h"

// Asks one yes-or-no question in place of whatever popups are open. A subclass says what the answers do.
class SimplePopUpPin : public Component {
 public:
  static void Describe(Type<SimplePopUpPin>& type);

  void GetPopUp();
  virtual void OnAccept() {}
  // Closes the popup.
  virtual void OnCancel();

  // Of a ConfirmationPopup.
  std::string popUpName;
};
