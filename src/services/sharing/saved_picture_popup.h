#pragma once

#include "platform/share_sheet.h"
#include "services/popups/modal_popup.h"

class Image;

// The face of the desktop's share sheet: the picture, and where it was saved.
class SavedPicturePopup : public ModalPopup {
 public:
  static void Describe(Type<SavedPicturePopup>& type);
  static void Present(const ShareSheet::Saved& saved, std::function<void()> close);

 private:
  Handle<Image> preview;
};
