/*
 * Keeps the crabs' animation and tap areas in step with the saved booster. Init gathers the
 * animators, subscribes to the variable and applies its present value; later writes arrive through
 * BoostItemValueChanged, and both ways end in ShowCrabs. The saved variable is the state, with no
 * second copy here.
 */
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "game/taps/n_zukiholm_interaction_controller.h"
#include "game/taps/picture_camera_status.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/log.h"
#include "world/farm/crab_booster.h"

// The crabs who work the farm while the booster is on, and dig themselves in when it is used up.
class BoostCrabsInteractionController : public NZukiholmInteractionController {
 public:
  static void Describe(Type<BoostCrabsInteractionController>& type) {
    type.Base<NZukiholmInteractionController>();
  }

  void Init() override {
    boxCollider = GetNode().Get<BoxCollider>();
    const std::vector<Animator*> animators = GetNode().GetAllInChildren<Animator>();
    crabAnimators.assign(animators.begin(), animators.end());
    NZukiholmInteractionController::Init();

    Event<>& boosterChanged = kCrabBooster.Body()->ChangeVariableEvent;
    // Removing first keeps one subscription if Init runs again on the same object.
    boosterChanged.Remove(this, &BoostCrabsInteractionController::BoostItemValueChanged);
    boosterChanged.Add(this, &BoostCrabsInteractionController::BoostItemValueChanged);
    const bool working = kCrabBooster.Value() == 1;
    // A booster already on at Init gets Idle, while one switched on later gets Enter, so setting
    // up the scene does not replay the arrival.
    ShowCrabs(working ? "Idle" : "NoBoost", working);
  }

  void OnPointerClick(PointerEvent& event) override {
    if (event.pressedNode.Get() != &GetNode() || PictureCameraStatus::cameraStatus()) return;
    if (flowchart)
      flowchart->ExecuteBlock("Init");
    else
      Log::Error("{} Activity -> Character Flowchart NULL", GetNode().Name());
  }

  // Crabs that have left must not get their tap area back.
  void OnMinigameEnds(int activityId) override {
    NZukiholmInteractionController::OnMinigameEnds(activityId);
    if (kCrabBooster.Value() != 1) boxCollider->SetEnabled(false);
  }

 private:
  void BoostItemValueChanged() {
    // A value other than 1 or 0 leaves the crabs as they are, whereas Init counts anything but 1
    // as off.
    if (kCrabBooster.Value() == 1) ShowCrabs("Enter", true);
    if (kCrabBooster.Value() == 0) ShowCrabs("NoBoost", false);
  }

  void ShowCrabs(std::string_view trigger, bool tappable) {
    for (const Handle<Animator>& crab : crabAnimators) {
      crab->Trigger(trigger);
      // A crab may lack a collider of its own, but this node must have one.
      if (auto* collider = crab->GetNode().Get<BoxCollider>()) collider->SetEnabled(tappable);
    }
    boxCollider->SetEnabled(tappable);
  }

  std::vector<Handle<Animator>> crabAnimators;
  Handle<BoxCollider> boxCollider;
};
REGISTER_TYPE(BoostCrabsInteractionController);
