#pragma once

#include "services/popups/navigation_item.h"

class Button;
class TextView;

// A title, a message and one button. The button does not close the popup: its callback decides, and runs on
// every press.
class AlertPopup : public NavigationItem {
 public:
  static void Describe(Type<AlertPopup>& type);

  void SetOnAccept(OpenCloseEvent callback) { onAcceptButton = std::move(callback); }
  void OnAcceptButton() { onAcceptButton(); }

  Handle<TextView> Title() const { return title; }
  Handle<TextView> Message() const { return message; }
  Handle<TextView> AcceptTitle() const { return acceptTitle; }

  void OnFirstFrame() override;

 protected:
  Handle<Button> acceptButton;
  Handle<TextView> title;
  Handle<TextView> message;
  Handle<TextView> acceptTitle;

 private:
  OpenCloseEvent onAcceptButton;
};
