#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/taps/n_zukiholm_interaction_controller.h"

// A part that moves about on its own, and passes its taps on as if the activity itself had been tapped.
class RunnerInteractionController : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<RunnerInteractionController>& type) {
    type.Field("runInteractionController", &RunnerInteractionController::runInteractionController);
  }

  void OnPointerClick(PointerEvent& event) override {
    if (!runInteractionController) return;
    event.pressedNode = &runInteractionController->GetNode();
    runInteractionController->OnPointerClick(event);
  }

 private:
  Handle<NZukiholmInteractionController> runInteractionController;
};

REGISTER_TYPE(RunnerInteractionController);
