// The tutorial's steps at the cabin, but for the pelican's.

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "utility/tween/tween_manager.h"
#include "world/farm/shell_farm_interaction_controller.h"
#include "world/tutorial/opening_step.h"
#include "world/tutorial/shell_crab.h"

// Tiki hands over the cabin. The script of Zuki's activity directs the scene, and ends the step.
class CabinIntroTutorialBlock : public OpeningStep {
 public:
  static constexpr int ZukiTutorialActivityId = 1004;

  static void Describe(Type<CabinIntroTutorialBlock>& type) {
    using Self = CabinIntroTutorialBlock;
    type.Base<TutorialBlockBase>();
    type.Field("objectsToHide", &Self::objectsToHide).Field("currencyButton", &Self::currencyButton);
    type.Field("zukiAndTikiFocusPoint", &Self::zukiAndTikiFocusPoint);
    type.Field("cabinFocusPoint", &Self::cabinFocusPoint);
    // The script calls these four by name, so nothing in this class does. They use the animator
    // and activity that OnSceneLoadEnd looks up, and so belong after the cabin has loaded.
    type.Operation("GiveKeyToZuki", &Self::GiveKeyToZuki).Operation("OpenCabinDoor", &Self::OpenCabinDoor);
    type.Operation("IdleAfterScare", &Self::IdleAfterScare).Operation("FocusCabin", &Self::FocusCabin);
  }

  void GiveKeyToZuki() { zukiTutorialActivityAnimator->Trigger("Key"); }
  void IdleAfterScare() { zukiTutorialActivityAnimator->Trigger("Idle"); }
  void FocusCabin() { PanTo(*cabinFocusPoint, 1); }

  void OpenCabinDoor() {
    zukiTutorialActivityAnimator->Trigger("Open");
    ReportFunnel("2.2_Scared");
  }

 private:
  ForcedActivities OnSceneLoadStart(int id, ForcedActivities forced) override {
    // Any other load hands the given list back untouched. When the step is under way in the cabin,
    // its own activity replaces that list rather than joining it.
    if (id != kCabin || !Block()->Triggered()) return forced;
    return std::vector{ZukiTutorialActivityId};
  }

  void OnSceneLoadEnd(Scene& scene) override {
    if (!IsRunningIn(kCabin)) return;
    // The forced list from OnSceneLoadStart is what puts this activity in the scene; both handles
    // are taken afresh on each cabin load, since the activity belongs to the loaded scene.
    zukiTutorialActivity = scene.GetGeneratedActivityControllerById(ZukiTutorialActivityId);
    zukiTutorialActivityAnimator = zukiTutorialActivity->GetNode().GetInChildren<Animator>();

    if (currencyButton) currencyButton->SetInteractable(false);
    SetAllActive(objectsToHide, false);
    AllowDragging(false);
    // PanTo moves along X only, so the height and depth set here hold for the whole scene; only
    // the -20 changes during the slide.
    Vesk::CameraDrag()->SetPosition({-20, -3, -27});
    // PanToZuki starts after 0.25 seconds and slides for 3, so the talk begins about 3.25 seconds
    // after the load.
    Vadu_Framework::TweenManager::Delay(GetNode(), "ZukiFocus", 0.25f, false,
                                        {this, &CabinIntroTutorialBlock::PanToZuki});
  }

  void PanToZuki() { PanTo(*zukiAndTikiFocusPoint, 3, {this, &CabinIntroTutorialBlock::StartTalking}); }

  // Runs as the pan's finish callback, so the script does not start before the camera has arrived.
  void StartTalking() {
    RunBlock(zukiTutorialActivity, "Init");
    ReportFunnel("2.1_TikiTalks");
  }

  Nodes objectsToHide;
  Handle<Button> currencyButton;
  Handle<Node> zukiAndTikiFocusPoint;
  Handle<Node> cabinFocusPoint;
  Handle<Activity> zukiTutorialActivity;
  Handle<Animator> zukiTutorialActivityAnimator;
};
REGISTER_TYPE(CabinIntroTutorialBlock);

// A trail of crabs, one at a time, leads to the shell farm. The farm is locked until the last has gone.
class ShellFarmTutorialBlock : public OpeningStep {
 public:
  static void Describe(Type<ShellFarmTutorialBlock>& type) {
    using Self = ShellFarmTutorialBlock;
    type.Base<TutorialBlockBase>();
    type.Field("shellsCounter", &Self::shellsCounter).Field("crabs", &Self::crabs);
    type.Field("pointerHand", &Self::pointerHand);
  }

  // The base handler runs first, then the counter appears and the first crab comes out. The rest
  // of the trail is driven by the crabs' own events, not from here.
  void OnTrigger() override {
    OpeningStep::OnTrigger();
    shellsCounter->SetActive(true);
    ShowNextCrab();
    ReportFunnel("3_TapShells");
  }

  // Called once by OnTrigger and again each time a crab has finished hiding. With three crabs,
  // calls one to three show indices 0, 1 and 2; the fourth finds the index equal to the size,
  // unlocks the farm and points at it. With no crabs, the first call goes straight to the farm, so
  // OnSceneLoadEnd must have found it by then.
  void ShowNextCrab() {
    if (lastShowedCrabIndex == std::ssize(crabs)) {
      shellFarmInteractionController->interactable = true;
      return ShowPointerHand(shellFarmActivity->GetNode().Position(), 3);
    }
    // The index moves on as the crab is taken, so the next call gets the following one.
    Node& crab = crabs[lastShowedCrabIndex++]->GetNode();
    ShowPointerHand(crab.Position(), 2);
    crab.SetActive(true);
  }

  void ShowPointerHand(Vec3 position, float offset) {
    // The hand is placed before it is switched on, so it does not show for a moment at its last
    // target. The offset is height: 2 above a crab, 3 above the farm.
    pointerHand->SetPosition(position + Vec3(0, offset, 0));
    pointerHand->SetActive(true);
  }

  void HidePointerHand() { pointerHand->SetActive(false); }

  // Raised by a press on the farm. It locks the farm again, closes this step and then triggers
  // SceneChange, whose step carries on from the same cabin without a new load.
  void OnShellFarmHarvest() {
    shellFarmInteractionController->interactable = false;
    HidePointerHand();
    Block()->Finish(false);
    TutorialManager::Trigger(TutorialKeys::SceneChange);
    ReportFunnel("4_TapShellFarm");
  }

 private:
  static constexpr int kShellFarmActivityId = 1001;

  void Prepare() override {
    // Hiding has two stages: the hand goes as soon as a crab is tapped, and the next crab comes
    // once that one has gone. A crab takes only its first tap, so each moves the trail on by one.
    for (const Handle<ShellCrab>& crab : crabs) {
      crab->onHideStart.Add(this, &ShellFarmTutorialBlock::HidePointerHand);
      crab->onHideFinish.Add(this, &ShellFarmTutorialBlock::ShowNextCrab);
    }
  }

  void OnSceneLoadEnd(Scene& scene) override {
    // Asks that the step is unfinished, not that it is triggered, so the farm is already locked
    // and its shells hidden before the trail begins.
    if (NSceneManager::CurrentSceneId() != kCabin || Block()->Finished()) return;
    shellFarmActivity = scene.GetGeneratedActivityControllerById(kShellFarmActivityId);
    if (!shellFarmActivity) return;

    shellFarmInteractionController = shellFarmActivity->GetNode().Get<ShellFarmInteractionController>();
    ShellFarmInteractionController& farm = *shellFarmInteractionController;
    // The farm belongs to the loaded scene, so the listener goes on here and not in Prepare, which
    // runs once.
    farm.onPointerDown.Add(this, &ShellFarmTutorialBlock::OnShellFarmHarvest);
    farm.ResetTimeToNow();
    farm.HideShells(true, true);
    farm.interactable = false;
    // The count starts from nothing, and each crab then adds one: after three crabs the player
    // holds 3. It is set on each cabin load that finds the farm while the step is unfinished.
    ZukisGameManager::SetShellsCount(0);
  }

  Handle<Node> shellsCounter;
  std::vector<Handle<ShellCrab>> crabs;
  // Both the number of crabs shown so far and the index of the next one.
  int lastShowedCrabIndex = 0;
  Handle<Activity> shellFarmActivity;
  Handle<ShellFarmInteractionController> shellFarmInteractionController;
  Handle<Node> pointerHand;
};
REGISTER_TYPE(ShellFarmTutorialBlock);

// Zuki is worn out when the player first comes home from Tiki's gift.
class CabinFirstTimeTutorialBlock : public OpeningStep {
 public:
  static constexpr int ZukiTiredActivityId = 1062;

  static void Describe(Type<CabinFirstTimeTutorialBlock>& type) { type.Base<TutorialBlockBase>(); }

 private:
  ForcedActivities OnSceneLoadStart(int id, ForcedActivities forced) override {
    // Both states are asked, so the town step counts whether it is still under way or already
    // over.
    const bool beenToTown = TutorialManager::Triggered(TutorialKeys::TownFirstTime) ||
                            TutorialManager::Finished(TutorialKeys::TownFirstTime);
    if (id != kCabin || !beenToTown) return forced;
    Block()->Trigger();
    // Decided by the step's state after the attempt, not by what Trigger returned, so a step left
    // triggered by an earlier load gets its activity too.
    return Block()->Triggered() ? std::vector{ZukiTiredActivityId} : forced;
  }

  void OnSceneLoadEnd(Scene& scene) override {
    if (!IsRunningIn(kCabin)) return;
    zukiTiredActivity = scene.GetGeneratedActivityControllerById(ZukiTiredActivityId);
    ReportFunnel("12_ZukiTired(Optional)");
    RunBlock(zukiTiredActivity, "FirstDialog");
    // Finished as soon as the dialogue has been started, without waiting for it to end, so a later
    // cabin load does not start it again.
    Block()->Finish(false);
  }

  Handle<Activity> zukiTiredActivity;
};
REGISTER_TYPE(CabinFirstTimeTutorialBlock);
