#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "game/taps/n_zukiholm_interaction_controller.h"
#include "game/taps/tap_gate.h"
#include "game/taps/world_minigame_events.h"
#include "minigames/island/island_view.h"
#include "services/camera/camera_drag.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"

// The way into the totem puzzle and out again. A tap sets a copy of the puzzle before the camera, and the
// rest of the scene stands back until the player leaves.
class TotemInteractionController : public NZukiholmInteractionController {
 public:
  static void Describe(Type<TotemInteractionController>& type) {
    type.Base<NZukiholmInteractionController>();
    type.Field("puzzle", &TotemInteractionController::puzzle);
    type.Operation("Leave", &TotemInteractionController::Leave);
  }

  void OnPointerClick(PointerEvent& event) override {
    if (openPuzzle || !TapGate::Admits(event, GetNode())) return;
    openPuzzle = Instantiate(*puzzle);
    FollowCamera();
    openPuzzle->SetActive(true);
    PlayInterfaceSound("MENU_OPEN");
    WorldMinigameEvents::onMinigameStart().Raise(ActivityId());
  }

  void Leave() {
    if (!openPuzzle) return;
    openPuzzle->Destroy();
    IslandView::AllowDragging(true);
    WorldMinigameEvents::onMinigameEnds().Raise(ActivityId());
  }

  void OnAfterUpdate() override {
    if (openPuzzle) FollowCamera();
  }

  void OnDisable() override {
    NZukiholmInteractionController::OnDisable();
    if (!openPuzzle) return;
    openPuzzle->Destroy();
    IslandView::RecoverFromInterruption();
  }

 private:
  // The camera may still be gliding, or be moved by a change of the window's shape.
  void FollowCamera() { openPuzzle->SetPosition(Vec3(Vec2(Vesk::CameraDrag()->Position()), 0)); }

  // An inactive child, so that its buttons can name this.
  Handle<Node> puzzle;
  Handle<Node> openPuzzle;
};

REGISTER_TYPE(TotemInteractionController);
