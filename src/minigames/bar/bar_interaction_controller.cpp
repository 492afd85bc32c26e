/*
 * Opens and closes a shift at the bar around the rules and the mixer display. Init wires those two
 * together, dresses the clients and starts a routine that focuses the camera, whose completion
 * begins the first order. OnMinigameEnd is the orderly way out and OnDisable covers being switched
 * off midway; onShift tells the two apart.
 */
#include "minigames/bar/bar_interaction_controller.h"

#include <utility>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_view.h"
#include "game/hud/menu_controller.h"
#include "minigames/bar/bar_minigame_controller.h"
#include "minigames/bar/dazi_bar_ui.h"
#include "minigames/island/island_view.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/random.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

namespace {
constexpr size_t kBeachIndex = 2;
}

REGISTER_TYPE(BarInteractionController);

void BarInteractionController::Describe(Type<BarInteractionController>& type) {
  using Self = BarInteractionController;
  type.Base<MinigameInteractionControllerBase>();
  type.Field("clientsImages", &Self::clientsImages).Field("winsToReward", &Self::winsToReward);
  type.Field("allClientsSprites", &Self::allClientsSprites).Field("gameController", &Self::gameController);
}

void BarInteractionController::Init() {
  MinigameInteractionControllerBase::Init();
  onShift = true;
  ui->OnAppear();
  OnMinigameStart();
  if (!gameController) gameController = GetNode().Get<BarMinigameController>();
  // Must come before FocusAndStart, whose callback starts a round that uses the UI handed over
  // here.
  gameController->Configure(*this, *ui.As<DaziBarUI>());
  DressClients();
  Start(FocusAndStart());
  // Coming back to the beach must not start another shift.
  NSceneRuntimeData& beach = NActivityDatabase::Scenes().at(kBeachIndex)->RuntimeData();
  beach.RemoveOverwrittenActivities({ActivityController()->Id()});
}

// The rest of the cast is spawned after the bar, so it tells them again before any tap can reach them.
void BarInteractionController::OnFirstFrame() {
  if (onShift) OnMinigameStart();
}

void BarInteractionController::DressClients() {
  std::vector<Sprite> pictures = allClientsSprites;
  Random::Shuffle(pictures);
  // Taking pictures in shuffled order uses no list entry twice. There must be at least as many
  // sprites as client images, or at() throws.
  for (size_t i = 0; i < clientsImages.size(); ++i) clientsImages[i]->SetSprite(pictures.at(i));
}

Routine BarInteractionController::FocusAndStart() {
  co_await Seconds(0.1);
  // The first order is drawn through this callback, not here, so it waits for the camera.
  Vesk::CameraDrag()->FocusSmoothly(*ActivityController(),
                                    {gameController.Get(), &BarMinigameController::ReStartLoop});
  IslandView::AllowDragging(false);
}

void BarInteractionController::OnMinigameEnd() {
  onShift = false;
  // Also stops a FocusAndStart still in its opening wait, which would otherwise focus the camera
  // and forbid dragging after the shift had ended.
  StopAllRoutines();
  MinigameInteractionControllerBase::OnMinigameEnd();
  ui->OnDisappear();
  if (flowchart && flowchart->HasBlock("MinigameEnd")) flowchart->ExecuteBlock("MinigameEnd");
  IslandView::AllowDragging(true);
}

void BarInteractionController::OnDisable() {
  if (ui) ui->OnDisappear();
  // OnMinigameEnd has already cleared the flag after a normal end, so recovery runs only when a
  // shift is cut short, and only once.
  if (std::exchange(onShift, false)) IslandView::RecoverFromInterruption();
}

Node* BarInteractionController::GetUIParent() const { return MenuController::instance()->GetNode().Parent(); }
