/*
 * Turns taps on shopkeepers into shop popups and decides whether the hotel manager shows an alert.
 * The two halves meet in one saved date, kNextManagerAlert: a tap on the hotel's keeper that finds
 * it due moves it a day ahead, and CheckDialogueAlert runs the show block only when the date has
 * come and the shop still has something unsold.
 */
#include "game/shops/shopkeepers.h"

#include "dialogue/trading/n_store_object.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "game/hud/open_popup.h"
#include "game/shops/saved_slots.h"
#include "game/taps/tap_gate.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"
#include "platform/log.h"
#include "services/popups/modal_with_close_popup.h"

namespace {

constexpr int kManagerActivityId = 8051;
const PersistentVariable<DateTime> kNextManagerAlert("Friendship",
                                                     "Friendship_35_ManagerSell_InteractionDate");

bool IsManagerAlertDue() { return NTimeManager::CurrentTime() >= kNextManagerAlert.Value(); }

void OpenHotelShop() { OpenPopup<ModalWithClosePopup>("HotelStorePopup"); }

void LogShopTap(int activityId, const Node& keeper) {
  Log::Info("{}", activityId);
  Log::Warning("{} Activity -> Store interaction code", keeper.Name());
}

}  // namespace

REGISTER_TYPE(StoreInteractionController);
REGISTER_TYPE(StoreInteractionControllerBase);
REGISTER_TYPE(HotelStoreInteractionController);
REGISTER_TYPE(ManagerSell_SceneObject);

void ShopTapHandler::Describe(Type<ShopTapHandler>& type) {
  type.Base<NZukiholmInteractionController>().Operation("OpenInGameStore", &ShopTapHandler::OpenInGameStore);
}

void ShopTapHandler::OnPointerClick(PointerEvent& event) {
  // A click counts only when the pressed node is this very one; a press on a child is ignored.
  if (event.pressedNode.Get() != &GetNode()) return;
  LogShopTap(ActivityId(), GetNode());
  OpenInGameStore();
  onPointerDown.Raise();
}

void StoreInteractionController::OpenInGameStore() { OpenPopup<ModalWithClosePopup>("InGameStorePopup"); }

void StoreInteractionControllerBase::OpenInGameStore() { OpenHotelShop(); }

void HotelStoreInteractionController::Describe(Type<HotelStoreInteractionController>& type) {
  type.Base<NarrativeInteractionController>();
  type.Operation("OpenInGameStore", &HotelStoreInteractionController::OpenInGameStore);
}

void HotelStoreInteractionController::OpenInGameStore() { OpenHotelShop(); }

void HotelStoreInteractionController::OnPointerClick(PointerEvent& event) {
  if (!TapGate::Admits(event, GetNode())) return;
  LogShopTap(ActivityId(), GetNode());
  PlayTapParticle(event.position.x, event.position.y);
  ShowDialogAlert(false, std::to_string(ActivityId()));
  // The date moves only when it is due, so repeated taps don't push it further away. A tap at
  // 10:00 that finds it due silences the alert until 10:00 the next day.
  if (IsManagerAlertDue()) kNextManagerAlert.SetValue(NTimeManager::CurrentTime().AddDays(1));
  OpenInGameStore();
  // The name passed on is that of the node that was hit, or this node's own when the event carries
  // no hit.
  CallFlowChart(event.currentHit ? event.currentHit.node->Name() : GetNode().Name());
}

void ManagerSell_SceneObject::Describe(Type<ManagerSell_SceneObject>& type) {
  using Self = ManagerSell_SceneObject;
  type.Base<NSceneObject>();
  type.Field("store", &Self::store).Field("flowchartIdentifier", &Self::flowchartIdentifier);
  type.Field("showBlockName", &Self::showBlockName).Field("hideBlockName", &Self::hideBlockName);
}

void ManagerSell_SceneObject::OnSceneLoadEnd(NSceneController& controller, const ForcedActivities&) {
  const NActivityController* manager = controller.GetGeneratedActivityControllerById(kManagerActivityId);
  // Without the manager in the scene, neither the show block nor the hide block is run from here.
  if (!manager) return;
  managerInteractionController = manager->GetNode().Get<NarrativeInteractionController>();
  CheckDialogueAlert();
}

void ManagerSell_SceneObject::CheckDialogueAlert() {
  const bool show = !IsStoreSoldOut() && IsManagerAlertDue();
  if (VeskFlowchart* script = NarrativeAssets::GetActiveFlowchart(flowchartIdentifier))
    script->ExecuteBlock(show ? showBlockName : hideBlockName);
  if (managerInteractionController) managerInteractionController->CheckDataToShowDialogAlert();
}

// Reads the saved slots directly, so no shop controller is needed. The key must be the one the
// shop saves under, which is idStore unless its controller overrides GetPrefsKey. Before the first
// restock there is nothing to sell, and the alert stays hidden.
bool ManagerSell_SceneObject::IsStoreSoldOut() const {
  return SavedSlots(*store, store->idStore).AreAllSold();
}
