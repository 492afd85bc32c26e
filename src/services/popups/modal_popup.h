#pragma once

#include <string>

#include "services/popups/navigation_item.h"

class Button;
class TextView;

// The base of most of the game's panels: it sounds as it appears and goes, and its title, message and accept
// button are all optional.
class ModalPopup : public NavigationItem {
 public:
  static void Describe(Type<ModalPopup>& type);

  // Runs on every press.
  void SetOnAccept(OpenCloseEvent callback) { onAcceptButton = std::move(callback); }
  virtual void OnAcceptButton() { onAcceptButton(); }

  // Empty, with a warning, when the popup has no such text.
  Handle<TextView> Title() const;
  Handle<TextView> Message() const;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 protected:
  Handle<Button> acceptButton;
  Handle<TextView> title;
  Handle<TextView> message;
  std::string openSFX = "MENU_OPEN";
  std::string closeSFX = "MENU_CLOSE";

 private:
  OpenCloseEvent onAcceptButton;
};
