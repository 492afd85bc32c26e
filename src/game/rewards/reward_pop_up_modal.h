#pragma once

#include "services/popups/modal_popup.h"

namespace Quenlow::ReroRarededed {
class VariableBase;
}

namespace Quenlow::CentrilizedManager {

// Hands the player some shells. They are paid as it goes, whatever makes it go, and only once.
class RewardPopUpModal : public ModalPopup {
 public:
  using PayOperation = Callback<void(ReroRarededed::VariableBase& currency, int amount)>;

  static void Describe(Type<RewardPopUpModal>& type);

  void SetReward(PayOperation payCallback, int value);
  // Runs at the first press of the close button.
  void SetonClose(OpenCloseEvent callback) { _onCloseButton = std::move(callback); }
  void OnCloseButton();

  void Close() override;
  void OnFirstFrame() override;
  void OnQuit() override;
  void OnDestroy() override;

 private:
  void PayWithFlourish();
  void Pay();

  Handle<Button> _closeButton;
  Handle<TextView> rewardText;
  OpenCloseEvent _onCloseButton;
  int amountToPay = 0;
  PayOperation _payCallback;
};

}  // namespace Quenlow::CentrilizedManager

using Quenlow::CentrilizedManager::RewardPopUpModal;
