#pragma once

#include "services/popups/modal_popup.h"

namespace Quenlow::CentrilizedManager {

// Shows something just unlocked. Back is off meanwhile and a script may be waiting, so the reveal ends
// exactly once, whatever takes it off the stack.
class RevealModal : public ModalPopup {
 public:
  static void Describe(Type<RevealModal>& type);

  void SetonClose(OpenCloseEvent callback) { _onCloseButton = std::move(callback); }
  void OnCloseButton();
  Handle<Button> CloseButton() const { return _closeButton; }

  void OnLeftStack() override { End(); }
  void OnFirstFrame() override;
  void OnDisable() override;

 protected:
  RevealModal() = default;

  void Begin();
  virtual void OnRevealEnded() = 0;

  // The key of the text on show.
  std::string localizationstring;

 private:
  void End();

  Handle<Button> _closeButton;
  OpenCloseEvent _onCloseButton;
  bool revealing = false;
};

}  // namespace Quenlow::CentrilizedManager
