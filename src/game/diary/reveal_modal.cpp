/*
 * Brackets a reveal: Begin blocks the back button, and the close button leads to End, which runs
 * the subclass's hook and allows it again.
 */
#include "game/diary/reveal_modal.h"

#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "platform/log.h"
#include "services/popups/popup_navigation_controller.h"

namespace Quenlow::CentrilizedManager {

void RevealModal::Describe(Type<RevealModal>& type) {
  type.Base<ModalPopup>().Field("_closeButton", &RevealModal::_closeButton);
  type.Operation("OnCloseButton", &RevealModal::OnCloseButton);
}

void RevealModal::OnFirstFrame() {
  if (_closeButton) _closeButton->onClick.Add(this, &RevealModal::OnCloseButton);
  ModalPopup::OnFirstFrame();
}

void RevealModal::OnDisable() {
  ModalPopup::OnDisable();
  // The leading colons name the type, which the member function of the same name hides here.
  if (::CanvasGroup* group = CanvasGroup()) group->interactable = group->blocksRaycasts = false;
}

void RevealModal::OnCloseButton() {
  // A popup that is still opening cannot be popped, and would stay up with its reveal over.
  if (animating) return;
  Log::Info("OnCloseButton");
  // Ends the reveal before the popup's own close handling runs.
  End();
  _onCloseButton();
}

void RevealModal::Begin() {
  revealing = true;
  PopupNavigationController::SetAllowBackButton(false);
}

void RevealModal::End() {
  // Clears the flag as it tests it, so the hook runs once per Begin, even if End is called again.
  if (!std::exchange(revealing, false)) return;
  OnRevealEnded();
  PopupNavigationController::SetAllowBackButton(true);
}

}  // namespace Quenlow::CentrilizedManager
