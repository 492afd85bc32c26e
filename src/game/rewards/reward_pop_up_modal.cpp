#include "game/rewards/reward_pop_up_modal.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "game/hud/shell_count_up.h"
#include "game/rewards/shell_burst.h"
#include "services/hub/interface_sound.h"
#include "services/localisation/localisation.h"

namespace Quenlow::CentrilizedManager {

REGISTER_TYPE(RewardPopUpModal);

void RewardPopUpModal::Describe(Type<RewardPopUpModal>& type) {
  type.Base<ModalPopup>();
  type.Field("_closeButton", &RewardPopUpModal::_closeButton);
  type.Field("rewardText", &RewardPopUpModal::rewardText);
}

void RewardPopUpModal::SetReward(PayOperation payCallback, int value) {
  amountToPay = value;
  rewardText->SetText(Localisation::Text("OfferwallGetButton", {std::to_string(value)}));
  _payCallback = std::move(payCallback);
}

void RewardPopUpModal::OnFirstFrame() {
  if (_closeButton) _closeButton->onClick.Add(this, &RewardPopUpModal::OnCloseButton);
  ModalPopup::OnFirstFrame();
}

void RewardPopUpModal::OnCloseButton() {
  // A popup that is still opening cannot be popped, and the one callback would be spent for nothing.
  if (animating) return;
  std::exchange(_onCloseButton, nullptr)();
  PayWithFlourish();
}

void RewardPopUpModal::Close() {
  PayWithFlourish();
  ModalPopup::Close();
}

void RewardPopUpModal::OnQuit() {
  Pay();
  // The hub may have written the save already.
  SaveManager::Serialize();
}

// Closing all popups destroys a covered one without closing it.
void RewardPopUpModal::OnDestroy() { Pay(); }

void RewardPopUpModal::PayWithFlourish() {
  if (!_payCallback) return;
  Pay();
  if (const Camera* camera = Camera::Main())
    SpawnShellBurst(camera->ScreenToWorld(camera->WorldToScreen(GetNode().Position()), 1));
  PlayInterfaceSound("SHELLS_COLLECT");
}

void RewardPopUpModal::Pay() {
  if (const PayOperation pay = std::exchange(_payCallback, nullptr))
    pay(ShellCountUp::Variable(), std::exchange(amountToPay, 0));
}

}  // namespace Quenlow::CentrilizedManager
