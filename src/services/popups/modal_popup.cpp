/*
 * Plays one sound when the popup's node is switched on and another when it is switched off, and
 * routes the accept button to a replaceable callback.
 */
#include "services/popups/modal_popup.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "platform/log.h"
#include "services/hub/interface_sound.h"

REGISTER_TYPE(ModalPopup);

void ModalPopup::Describe(Type<ModalPopup>& type) {
  type.Base<NavigationItem>();
  type.Field("acceptButton", &ModalPopup::acceptButton);
  type.Field("title", &ModalPopup::title).Field("message", &ModalPopup::message);
  type.Field("openSFX", &ModalPopup::openSFX)
      .Names("sfx clip")
      .Field("closeSFX", &ModalPopup::closeSFX)
      .Names("sfx clip");
  type.Operation("OnAcceptButton", &ModalPopup::OnAcceptButton);
}

Handle<TextView> ModalPopup::Title() const {
  if (!title) Log::Warning("Title text not set, but its trying to access it!");
  return title;
}

Handle<TextView> ModalPopup::Message() const {
  if (!message) Log::Warning("Message text not set, but its trying to access it!");
  return message;
}

void ModalPopup::OnEnable() {
  // The base hands this popup to the animator's links. Without that the end of an opening would
  // not be reported, and animating would stay true.
  NavigationItem::OnEnable();
  PlayInterfaceSound(openSFX);
}

void ModalPopup::OnFirstFrame() {
  if (acceptButton) acceptButton->onClick.Add(this, &ModalPopup::OnAcceptButton);
}

// A cached popup stays active while it is covered, so being covered makes no sound.
void ModalPopup::OnDisable() { PlayInterfaceSound(closeSFX); }
