/*
 * Switches camera dragging and the HUD for the minigames, and does nothing for a service that does
 * not exist at the moment.
 */
#include "minigames/island/island_view.h"

#include "engine/core/node.h"
#include "game/hud/menu_controller.h"
#include "game/rewards/floating_ow.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

namespace IslandView {

void AllowDragging(bool allowed) {
  using Direction = Quenlow::Cameras::Drag::CameraDrag::DragDirection;
  if (const auto camera = Vesk::CameraDrag())
    camera->SetDraggableDirection(allowed ? Direction::All : Direction::None);
}

void ShowHud(bool shown) {
  if (const auto hud = MenuController::instance()) hud->GetNode().SetActive(shown);
}

// Each service is looked up by itself, so a missing one does not keep the others from being
// restored.
void RecoverFromInterruption() {
  ShowHud(true);
  AllowDragging(true);
  if (const auto camera = Vesk::CameraDrag()) camera->ResetStateWithoutMove();
  if (const auto pin = FloatingOW::instance()) pin->ShowPin(true);
}

}  // namespace IslandView
