/*
 * Runs the HUD: it shows and hides its parts, keeps the shell counter in step with the save, opens
 * and closes the map, and turns a chosen location into either a scene change or a hint. On waking
 * it publishes itself through run state, which is where instance() looks. The shell listener lives
 * from OnEnable to OnDisable, whereas the offerwall listener is added in OnWake.
 */
#include "game/hud/menu_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "framework/save/variable_base.h"
#include "game/hud/shell_count_up.h"
#include "game/map/location.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"
#include "services/sharing/second_camera_share.h"
#include "services/transitions/transition_controller.h"

namespace {
// The slot behind instance(). OnWake overwrites it, so the last HUD to wake is the one that
// callers get.
struct TheHud {
  Handle<MenuController> controller;
};
}  // namespace

REGISTER_TYPE(MenuController);

void MenuController::Describe(Type<MenuController>& type) {
  using Self = MenuController;
  type.Field("menuButtonTransform", &Self::menuButtonTransform).Field("currencyText", &Self::currencyText);
  type.Field("buttonsToHideTutorial", &Self::buttonsToHideTutorial);
  type.Field("locationsAnimator", &Self::locationsAnimator).Field("cheatTimer", &Self::cheatTimer);
  type.Field("mapButton", &Self::mapButton).Field("menuGroup", &Self::menuGroup);
  type.Field("currency", &Self::currency).Field("pins", &Self::pins);
  type.Field("secondCameraShare", &Self::secondCameraShare);
  type.Field("locationViewport", &Self::locationViewport);
  type.Field("flowchartIdentifier", &Self::flowchartIdentifier);

  // Buttons and scripts reach a method by the quoted name, so changing a string here breaks
  // whatever data uses it.
  type.Operation("ShowMapButton", &Self::ShowMapButton).Operation("HideMapButton", &Self::HideMapButton);
  type.Operation("ShowHideButtons", &Self::ShowHideButtons).Operation("ToggleMenu", &Self::ToggleMenu);
  type.Operation("ToggleCurrency", &Self::ToggleCurrency).Operation("TooglePins", &Self::TooglePins);
  type.Operation("ShowCheatTimer", &Self::ShowCheatTimer).Operation("ToggleMap", &Self::ToggleMap);
  type.Operation("OpenMenu", &Self::OpenMenu).Operation("OpenDiary", &Self::OpenDiary);
  type.Operation("OpensItems", &Self::OpensItems).Operation("OpenSettings", &Self::OpenSettings);
  type.Operation("OpenInGameStore", &Self::OpenInGameStore).Operation("OpenLanguage", &Self::OpenLanguage);
  type.Operation("OpenPassword", &Self::OpenPassword).Operation("OpenCheat", &Self::OpenCheat);
  type.Operation("OpenDiaryRUZ", &Self::OpenDiaryRUZ).Operation("OpenItemRUZ", &Self::OpenItemRUZ);
  type.Operation("OpenRateMe", &Self::OpenRateMe).Operation("OpenOfferwall", &Self::OpenOfferwall);
  type.Operation("OpenCheckList", &Self::OpenCheckList).Operation("OpenArcade", &Self::OpenArcade);
  type.Operation("OpenEditMode", &Self::OpenEditMode).Operation("WaitOpenOfferwal", &Self::WaitOpenOfferwal);
}

Handle<MenuController> MenuController::instance() { return RunState<TheHud>().controller; }

void MenuController::OnWake() {
  RunState<TheHud>().controller = this;
  Vesk::Ads()->onOfferwallCreditAvaible.Add(this, &MenuController::OpenReward);
  // The map button starts hidden while an overwritten wait activity is set, until ShowMapButton or
  // a scene change brings it back.
  mapButton->SetActive(!NSceneController::RuntimeData::OverwrittenWaitActivity::ActivityData());
}

void MenuController::OnEnable() {
  ShellCountUp::Show(*currencyText, ShellCountUp::Shells());
  ShellCountUp::Variable().ChangeVariableEvent.Add(this, &MenuController::OnShellsChanged);
}

void MenuController::OnFirstFrame() { ShellCountUp::Show(*currencyText, ShellCountUp::Shells()); }

void MenuController::OnDisable() { ShellCountUp::Variable().ChangeVariableEvent.RemoveAllOf(this); }

void MenuController::OnShellsChanged() {
  Log::Info("Shells change event");
  const int shells = ShellCountUp::Shells();
  // A text that holds no number is taken to show the current count already, so the count then
  // starts and ends on the same value.
  const int shown = ShellCountUp::Shown(*currencyText).value_or(shells);
  // Widened to 64 bits so that the subtraction can't overflow. Going from 10 to 12 waits for the
  // flying icons; going from 10 to 11, or down, starts at once.
  const bool handful = int64_t{shells} - shown >= 2;
  Start(ShellCountUp::Count(currencyText, shown, shells, handful ? ShellCountUp::kWaitForIcons : 0));
}

void MenuController::ShowMapButton() { mapButton->SetActive(true); }
void MenuController::HideMapButton() { mapButton->SetActive(false); }
void MenuController::ToggleMenu(bool isON) { menuGroup->SetActive(isON); }
void MenuController::ToggleCurrency(bool isON) { currency->SetActive(isON); }
void MenuController::TooglePins(bool isOn) { pins->SetActive(isOn); }
void MenuController::ShowCheatTimer() { cheatTimer->SetActive(true); }

void MenuController::ShowHideButtons(bool status) {
  for (const auto& button : buttonsToHideTutorial) button->SetActive(status);
}

void MenuController::ToggleMap(bool close) {
  // Without close this flips the state. With it the result is false whatever came before, and the
  // Close trigger is sent even if the map was shut already.
  isLocationsOpen = !close && !isLocationsOpen;
  // Its art goes each time it closes, and only it draws that art.
  if (isLocationsOpen) PrefetchImagesUnder(locationsAnimator->GetNode());
  locationsAnimator->Trigger(isLocationsOpen ? "Open" : "Close");
  locationViewport->takesPointer = isLocationsOpen;
}

void MenuController::ChangeScene(Handle<Location> location) {
  if (!location) return;
  // Two cases end in a hint: a disabled location, and the scene the player is in already. Neither
  // touches the map or the buttons.
  if (!location->IsEnabled() || location->sceneId == NSceneManager::CurrentSceneId()) {
    PlayHint(location->flowcharHintBlockName);
    return;
  }
  // Puts the HUD back in order before the change of scene: whatever was hidden among these parts
  // is shown again, and the map is closed. The buttons that ShowHideButtons governs keep their
  // state.
  ShowMapButton();
  ToggleMenu(true);
  ToggleCurrency(true);
  TooglePins(true);
  ToggleMap(true);
  NSceneManager::ChangeToScene(location->sceneId);
}

void MenuController::PlayHint(const std::string& block) {
  // A hint needs both a flowchart and a block; a place that has no block stays silent.
  if (flowchartIdentifier.empty() || block.empty()) return;
  // Looked up for every hint, so that it is the flowchart active now and not one kept from an
  // earlier scene.
  flowchart = NarrativeAssets::GetActiveFlowchart(flowchartIdentifier);
  flowchart->ExecuteBlock(block);
}

void MenuController::ShareScreenshot(const Picture& picture, const std::string& description) {
  secondCameraShare->ShareWithImageInCanvas(picture, description);
}

void MenuController::ShareScreenshot(const Sprite& picture, const std::string& description) {
  secondCameraShare->ShareWithImageInCanvas(picture, description);
}

void MenuController::OpenEditMode() { Vesk::Transitions()->FadeIn(1); }
