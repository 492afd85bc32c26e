/*
 * Opens the game's popups by name on the shared navigation controller. Most go through OpenPopup,
 * which makes accept and close pop the popup and then pushes it. The diary, item and reward popups
 * have to receive their id or payment between being fetched and being pushed, so their methods
 * take those steps one by one and stop if the popup isn't found.
 */
#include "game/diary/diary_popup.h"
#include "game/diary/diary_ruz_modal.h"
#include "game/diary/items_ruz_modal.h"
#include "game/hud/menu_controller.h"
#include "game/hud/open_popup.h"
#include "game/rewards/reward_pop_up_modal.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/log.h"
#include "services/ads/offerwall_popup.h"
#include "services/popups/modal_with_close_popup.h"

namespace {

// Shared by ForeseeDiaryRUZ and OpenDiaryRUZ, so that the art fetched ahead is that of the popup
// opened later.
constexpr std::string_view kDiaryRUZ = "DiaryRUZ";

// For popups whose accept button has a job of its own.
void OpenClosedOnlyByItsCross(std::string_view name) {
  // Fetched directly, because GetSelfClosingPopup would also set the accept button to pop the
  // popup.
  auto* popup = Vesk::PopUp()->GetPopup<ModalWithClosePopup>(name);
  if (!popup) return;
  popup->SetonClose([] { Vesk::PopUp()->PopNavigationItem(); });
  Vesk::PopUp()->PushNavigationItem(popup);
}
}  // namespace

void MenuController::OpenMenu() { OpenPopup<ModalWithClosePopup>("MenuPopup"); }
void MenuController::OpensItems() { OpenPopup<ModalWithClosePopup>("ItemsModalPopup"); }
void MenuController::OpenSettings() { OpenPopup<ModalWithClosePopup>("SettingsPopup"); }
void MenuController::OpenInGameStore() { OpenPopup<ModalWithClosePopup>("InGameStorePopup"); }
void MenuController::OpenLanguage() { OpenPopup<ModalPopup>("LanguageModalPopup"); }
void MenuController::OpenPassword() { OpenPopup<ModalWithClosePopup>("PasswordPopup"); }
void MenuController::OpenCheat() { OpenPopup<ModalWithClosePopup>("CheatsPopup"); }
void MenuController::OpenRateMe() { OpenPopup<ModalPopup>("Rate_Popup"); }
void MenuController::OpenOfferwall() { OpenPopup<OfferwallPopup>("Offerwall_Popup"); }
void MenuController::OpenCheckList() { OpenClosedOnlyByItsCross("CheckList_Popup"); }
void MenuController::OpenArcade() { OpenClosedOnlyByItsCross("Arcade_Popup"); }

void MenuController::OpenDiary() { OpenPopup<DiaryPopup>("DiaryPopup"); }

std::shared_ptr<void> MenuController::ForeseeDiaryRUZ(const Quenlow::Inventory::InventoryItemBase& entry) {
  // This only asks for the popup's own art; what the method returns holds the entry's picture
  // alone.
  PopupNavigationController::PrefetchArt(kDiaryRUZ);
  return entry.Sprite().HoldPage();
}

void MenuController::OpenDiaryRUZ(int id) {
  Log::Info("Diary RUZ ID: {}Opened", id);
  auto* popup = GetSelfClosingPopup<DiaryRUZModal>(kDiaryRUZ);
  if (!popup) return;
  popup->SetDiaryID(id);
  Vesk::PopUp()->PushNavigationItem(popup);
}

void MenuController::OpenItemRUZ(int id) {
  Log::Info("Item RUZ ID: {}Opened", id);
  auto* popup = GetSelfClosingPopup<ItemsRUZModal>("ItemRUZ_Popup");
  if (!popup) return;
  popup->SetItemID(id);
  Vesk::PopUp()->PushNavigationItem(popup);
}

void MenuController::OpenReward(PayOperation pay, int amount) {
  auto* popup = GetSelfClosingPopup<RewardPopUpModal>("Reward_Popup");
  if (!popup) return;
  // The operation is handed over to the popup, so pay must not be used after this line.
  popup->SetReward(std::move(pay), amount);
  Vesk::PopUp()->PushNavigationItem(popup);
}
