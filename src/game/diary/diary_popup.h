#pragma once

#include "services/popups/modal_with_close_popup.h"

// The diary screen. Its animator runs only while it comes and goes.
class DiaryPopup : public ModalWithClosePopup {
 public:
  static void Describe(Type<DiaryPopup>& type);

  void OnOpenAnimationEnds() override;
  void Close() override;
  void Save() override;

 private:
  Routine RestAnimator();
};
