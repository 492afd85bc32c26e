// The tutorial's steps on the way to town, and in it.

#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "game/manager/zukis_game_manager.h"
#include "game/rewards/shell_burst.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/preferences.h"
#include "platform/saturating.h"
#include "services/camera/camera_drag.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "utility/tween/tween_manager.h"
#include "world/tutorial/opening_step.h"

using Vadu_Framework::TweenManager;

// Zuki asks for the map, which then stays open until the player picks the town.
class SceneChangeTutorialBlock : public OpeningStep {
 public:
  static void Describe(Type<SceneChangeTutorialBlock>& type) {
    using Self = SceneChangeTutorialBlock;
    type.Base<TutorialBlockBase>();
    type.Field("pointerHand", &Self::pointerHand).Field("locationsHand", &Self::locationsHand);
    type.Field("locationsButtonContainer", &Self::locationsButtonContainer);
    type.Field("localtionsButton", &Self::localtionsButton).Field("goToTownButton", &Self::goToTownButton);
    type.Operation("ShowLocations", &Self::ShowLocations)
        .Operation("HidePointerHand", &Self::HidePointerHand);
  }

  // The shell farm step triggers this while the player is already in the cabin, so it relies on
  // the activity kept from the last cabin load. If there is none, RunBlock does nothing.
  void OnTrigger() override {
    OpeningStep::OnTrigger();
    RunBlock(zukiTutorialActivity, "SceneChange");
  }

  void ShowLocations() {
    locationsButtonContainer->SetActive(true);
    // Stops an earlier loop first, so a second call does not leave two of them moving the hand.
    handPositionCoroutine.Stop();
    handPositionCoroutine = Start(KeepHandOnTown());
    pointerHand->SetActive(true);
    locationsHand->SetActive(true);
  }

  // Called by name and from OnGoToTownButtonPress. The loop has no end of its own, so it must be
  // stopped along with the hand.
  void HidePointerHand() {
    handPositionCoroutine.Stop();
    pointerHand->SetActive(false);
  }

  void OnLocationsButtonPress() {
    // The listeners stay on the buttons after the step, so presses outside it must change nothing.
    if (!Block()->Triggered()) return;
    // With the button dead, the opened map cannot be closed by pressing it again.
    // OnGoToTownButtonPress makes it live once more.
    localtionsButton->SetInteractable(false);
    locationsHand->SetActive(false);
  }

  void OnGoToTownButtonPress() {
    if (!Block()->Triggered()) return;
    localtionsButton->SetInteractable(true);
    HidePointerHand();
    // This step is closed before TownIntro is triggered, so the two do not run at the same time.
    // TownIntro must be triggered before the town loads, since its OnSceneLoadStart asks for that.
    Block()->Finish(false);
    TutorialManager::Trigger(TutorialKeys::TownIntro);
    ReportFunnel("5_ChangeScene");
  }

 private:
  static constexpr int kZukiActivityId = 1004;

  void Prepare() override {
    localtionsButton->onClick.Add(this, &SceneChangeTutorialBlock::OnLocationsButtonPress);
    goToTownButton->onClick.Add(this, &SceneChangeTutorialBlock::OnGoToTownButtonPress);
  }

  void OnSceneLoadEnd(Scene& scene) override {
    // Kept whether or not the step is triggered, because the trigger can come later in the same
    // visit, with no further load to find the activity.
    if (NSceneManager::CurrentSceneId() == kCabin)
      zukiTutorialActivity = scene.GetGeneratedActivityControllerById(kZukiActivityId);
  }

  // Places the hand again on every frame, 0.1 above the button, so it follows when the map moves
  // under it.
  Routine KeepHandOnTown() {
    while (true) {
      pointerHand->SetPosition(goToTownButton->GetNode().Position() + Vec3(0, 0.1f, 0));
      co_await NextFrame();
    }
  }

  Handle<Activity> zukiTutorialActivity;
  // The first is part of the map, so it shows only once the second has got that opened.
  Handle<Node> pointerHand;
  Handle<Node> locationsHand;
  Handle<Node> locationsButtonContainer;
  Handle<Button> localtionsButton;
  Handle<Button> goToTownButton;
  RoutineHandle handPositionCoroutine;
};
REGISTER_TYPE(SceneChangeTutorialBlock);

// The first visit to town: only Tiki can be tapped, and the player has just enough for the duster.
class TownIntroTutorialBlock : public OpeningStep {
 public:
  static constexpr int TikiSellActivityId = 2046;

  static void Describe(Type<TownIntroTutorialBlock>& type) {
    using Self = TownIntroTutorialBlock;
    type.Base<TutorialBlockBase>();
    type.Field("objectsToHide", &Self::objectsToHide)
        .Field("objectsToEnableAfter", &Self::objectsToEnableAfter);
    type.Field("currencyButton", &Self::currencyButton);
    type.Field("pointerHand", &Self::pointerHand).Field("uiPointerHand", &Self::uiPointerHand);
    type.Operation("ShowPointerHandInStore", &Self::ShowPointerHandInStore);
    type.Operation("GoToCabin", &Self::GoToCabin);
  }

  void ShowPointerHandInStore() { uiPointerHand->SetActive(true); }

  // Called by name. The rest takes time, so it runs as a routine.
  void GoToCabin() {
    uiPointerHand->SetActive(false);
    Start(TravelHome());
  }

  void OnTikiSellPress() {
    pointerHand->SetActive(false);
    ReportFunnel("6_OpenStore");
  }

 private:
  static constexpr int kPocketMoney = 104;

  ForcedActivities OnSceneLoadStart(int id, ForcedActivities forced) override {
    // The sell activity replaces the given list, and only for a town load with the step under way.
    if (id != kTown || !Block()->Triggered()) return forced;
    return std::vector{TikiSellActivityId};
  }

  void OnSceneLoadEnd(Scene& scene) override {
    if (!IsRunningIn(kTown)) return;
    // Everything is made untappable first, Tiki included; PointAtTiki gives him back alone once
    // the camera has reached him.
    for (const Handle<Activity>& activity : scene.GeneratedActivityControllers())
      SetTappable(activity, false);
    tikiSellActivity = scene.GetGeneratedActivityControllerById(TikiSellActivityId);
    // The controller belongs to this load of the town, so the listener is added here and not in
    // Prepare.
    tikiSellActivity->InteractionController()->onPointerDown.Add(this,
                                                                 &TownIntroTutorialBlock::OnTikiSellPress);
    UndoEarlierPurchase();

    if (currencyButton) currencyButton->SetInteractable(false);
    SetAllActive(objectsToHide, false);
    AllowDragging(false);
    // Only X is changed; the camera keeps its present height and depth.
    const Vec3 camera = Vesk::CameraDrag()->Position();
    Vesk::CameraDrag()->SetPosition({-25, camera.y, camera.z});
    // The pan starts after 0.5 seconds and lasts 4, so Tiki can be tapped about 4.5 seconds after
    // the load.
    TweenManager::Delay(GetNode(), "TownCameraPan", 0.5f, false, {this, &TownIntroTutorialBlock::PanToTiki});
  }

  // The step is played again if the game was closed before the pelican had spoken.
  static void UndoEarlierPurchase() {
    // The item's variable and the stored slots are cleared together, so the duster can be bought
    // again when the step is replayed.
    SaveManager::SetPersistentVariable("Items", "Items_1_Duster", 0);
    for (const char* slot : {"TikiStore_Item_32", "TikiStore_Item_1", "TikiStore_Item_7", "0_Item_1"})
      Preferences::DeleteKey(slot);
    // Set outright, not added: a second start of the step leaves 104 shells, not 208.
    ZukisGameManager::SetShellsCount(kPocketMoney);
  }

  void PanToTiki() { PanTo(tikiSellActivity->GetNode(), 4, {this, &TownIntroTutorialBlock::PointAtTiki}); }

  // The pan's finish callback. The hand and the tap come together, so the player is not shown
  // something that does not yet respond.
  void PointAtTiki() {
    pointerHand->SetActive(true);
    SetTappable(tikiSellActivity, true);
  }

  Routine TravelHome() {
    // Finished before the first wait, so the step is already over when the cabin starts to load.
    TutorialManager::Finish(key);
    co_await Seconds(1);
    NSceneManager::ChangeToScene(kCabin);
    // The popup goes 0.4 seconds after the scene change is asked for, about 1.4 seconds after
    // GoToCabin, and the objects come on right after it.
    co_await Seconds(0.4);
    Vesk::PopUp()->PopNavigationItemWithOutWaitingForAnimation();
    SetAllActive(objectsToEnableAfter, true);
  }

  Nodes objectsToHide;
  Nodes objectsToEnableAfter;
  Handle<Button> currencyButton;
  Handle<Node> pointerHand;
  Handle<Node> uiPointerHand;
  Handle<Activity> tikiSellActivity;
};
REGISTER_TYPE(TownIntroTutorialBlock);

// Tiki's gift, on the first visit to town after the tutorial, however much later that is.
class TownFirstTimeTutorialBlock : public OpeningStep {
 public:
  static constexpr int TikiShellsActivityId = 2146;
  static constexpr int TikiSellActivityId = 2046;
  static constexpr int ZukiPhoneActivityId = 2087;

  static void Describe(Type<TownFirstTimeTutorialBlock>& type) {
    using Self = TownFirstTimeTutorialBlock;
    type.Base<TutorialBlockBase>().Field("shellsSpawnPoint", &Self::shellsSpawnPoint);
    type.Operation("GiveShells", &Self::GiveShells);
  }

  // Zero is taken to mean that no seed has been recorded yet.
  static int GenerationSeedWhenTriggered() { return Preferences::GetInt(kSeedKey); }
  static void SetGenerationSeedWhenTriggered(int seed) { Preferences::SetInt(kSeedKey, seed); }

  // Skips the base test for a finished tutorial, which would mark this step finished and destroy
  // it. It is meant to be played after the tutorial, in a later session too.
  void OnWake() override { Attach(); }

  void GiveShells() {
    // Comes first, so Tiki cannot be tapped for a second gift while the shells fly and the reload
    // waits.
    SetTappable(tikiShellsActivity, false);
    ReportFunnel("11_TikiGivesShells(Optional)");
    // A player with 10 shells ends with 60; a count near the limit stops there instead of
    // overflowing.
    ZukisGameManager::SetShellsCount(SaturatingAdd(ZukisGameManager::ShellsCount(), kGift));
    SpawnShellBurst(shellsSpawnPoint->Position());
    PlayInterfaceSound("SHELLS_COLLECT");
    // Closed before the delayed reload, so the step is no longer running when the town loads
    // again.
    Block()->Finish(false);
    TweenManager::Delay(GetNode(), "ReloadDelay", 1.5f, false, {this, &TownFirstTimeTutorialBlock::OpenShop});
  }

 private:
  static constexpr std::string_view kSeedKey = "GenerationSeedWhenTownFirstTimeTrigger";
  static constexpr int kGift = 50;

  ForcedActivities OnSceneLoadStart(int id, ForcedActivities forced) override {
    // The scene is tested first, so loading another place does not trigger the step.
    if (id != kTown || !Block()->Trigger()) return forced;
    const int seed = NSceneController::RuntimeData::GenerationSeed();
    // The first triggered load stores its seed. If that is 7, this load and later ones with seed 7
    // also get the phone activity; a load with seed 9 gets only Tiki's gift. The stored seed is
    // not replaced.
    if (GenerationSeedWhenTriggered() == 0) SetGenerationSeedWhenTriggered(seed);
    if (GenerationSeedWhenTriggered() != seed) return std::vector{TikiShellsActivityId};
    return std::vector{ZukiPhoneActivityId, TikiShellsActivityId};
  }

  void OnSceneLoadEnd(Scene& scene) override {
    if (IsRunningIn(kTown))
      tikiShellsActivity = scene.GetGeneratedActivityControllerById(TikiShellsActivityId);
  }

  // A quick player has left by now, and the town's people must not be forced into another place.
  void OpenShop() {
    // Asked when the 1.5 seconds are up, not when the gift was given, because the player is free
    // to leave in between.
    if (NSceneManager::CurrentSceneId() == kTown)
      NSceneManager::ReloadCurrentScene(std::vector{TikiSellActivityId, ZukiPhoneActivityId});
  }

  Handle<Activity> tikiShellsActivity;
  Handle<Node> shellsSpawnPoint;
};
REGISTER_TYPE(TownFirstTimeTutorialBlock);
