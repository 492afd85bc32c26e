/*
 * Fills a popup with the outcome of saving a shared picture and pushes it for the player to see.
 * ShareManager installs Present as the share sheet's presenter. The `close` it is given is called
 * at once if there is no popup, and is otherwise left to the popup's close callback.
 */
#include "services/sharing/saved_picture_popup.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "services/hub/vesk.h"
#include "services/localisation/localisation.h"
#include "services/popups/popup_navigation_controller.h"

REGISTER_TYPE(SavedPicturePopup);

void SavedPicturePopup::Describe(Type<SavedPicturePopup>& type) {
  type.Base<ModalPopup>().Field("preview", &SavedPicturePopup::preview);
}

void SavedPicturePopup::Present(const ShareSheet::Saved& saved, std::function<void()> close) {
  auto* popup = Vesk::PopUp() ? Vesk::PopUp()->GetPopup<SavedPicturePopup>("SavedPicture_Popup") : nullptr;
  if (!popup) return close();
  const std::string folder = saved.file.parent_path();
  // An empty file path means nothing was saved. For /pics/a.png the saved text is given a.png
  // first and /pics second.
  popup->message->SetText(saved.file.empty()
                              ? Localisation::Text("Share_NotSaved")
                              : Localisation::Text("Share_Saved", {saved.file.filename(), folder}));
  // An empty picture leaves the preview's sprite as it was.
  if (!saved.picture.IsEmpty()) popup->preview->SetSprite(Sprite::FromPicture(saved.picture));
  popup->SetOpenCloseCallbacks(nullptr, std::move(close));
  Vesk::PopUp()->PushNavigationItem(popup);
}
