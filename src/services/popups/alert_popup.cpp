/*
 * Wires an alert's accept button to its callback and describes its fields.
 */
#include "services/popups/alert_popup.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "platform/log.h"

REGISTER_TYPE(AlertPopup);

void AlertPopup::Describe(Type<AlertPopup>& type) {
  type.Base<NavigationItem>();
  type.Field("acceptButton", &AlertPopup::acceptButton).Field("title", &AlertPopup::title);
  type.Field("message", &AlertPopup::message).Field("acceptTitle", &AlertPopup::acceptTitle);
  type.Operation("OnAcceptButton", &AlertPopup::OnAcceptButton);
}

void AlertPopup::OnFirstFrame() {
  // The button calls OnAcceptButton, which reads the callback at each press, so SetOnAccept may
  // replace it at any time.
  if (acceptButton)
    acceptButton->onClick.Add(this, &AlertPopup::OnAcceptButton);
  else
    Log::Warning("No Accept button attached to {} ({})", GetNode().Name(), TypeName());
}
