/*
 * Fills an alert with a text and an icon, then lets the open mode decide whether a timer brings
 * back the accept button, tells the handler, or is not started at all.
 */
#include "services/popups/notification_popup.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

REGISTER_TYPE(NotificationPopup);

void NotificationPopup::Describe(Type<NotificationPopup>& type) {
  type.Base<AlertPopup>().Field("iconRenderer", &NotificationPopup::iconRenderer);
}

void NotificationPopup::Configure(const NotificationData& data) {
  if (message) message->SetText(data.localizedText);
  if (iconRenderer) {
    iconRenderer->SetSprite(data.icon);
    // Without an icon the image is switched off rather than left empty.
    iconRenderer->GetNode().SetActive(static_cast<bool>(data.icon));
  }
  callerCommand = data.command;

  if (data.openMode == StoryAlertOpenMode::waitToCloseByUserInput) {
    ShowAcceptButton(false);
    After(data.waitTime, [this] { ShowAcceptButton(true); });
  } else if (data.openMode == StoryAlertOpenMode::waitToAutoClose) {
    ShowAcceptButton(false);
    // Finish tells the handler and does not close the popup itself.
    After(data.waitTime, {this, &NotificationPopup::Finish});
  }
}

void NotificationPopup::ShowAcceptButton(bool shown) {
  if (acceptButton) acceptButton->GetNode().SetActive(shown);
}

void NotificationPopup::Finish() {
  if (callerCommand) callerCommand->OnPopupFinish();
}
