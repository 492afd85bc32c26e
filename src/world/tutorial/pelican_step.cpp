// The tutorial's last step, and the pelican who brings it.

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/diary/diary_book.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/inventory/inventory_record_base.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "utility/tween/tween_manager.h"
#include "world/taps/zuki_dust_interaction_controller.h"
#include "world/tutorial/opening_step.h"

using Vadu_Framework::TweenManager;

// Declared ahead because the pelican and the step hold handles to each other. For the same reason
// Initialize and OnPointerClick are defined at the end, where the step's members are known.
class PelicanTutorialBlock;

// He flies in, waits to be tapped, and flies off again.
class TutorialPelican : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<TutorialPelican>& type) { type.Field("tapHand", &TutorialPelican::tapHand); }

  // Must run before Appear or Disappear, which use the animator and collider found here. The step
  // calls it from Prepare.
  void Initialize(PelicanTutorialBlock& block);

  void Appear() {
    GetNode().SetActive(true);
    animator->Replay("Intro");
    // The hand and the collider come on together after 2.2 seconds, so he cannot be tapped while
    // he flies in.
    TweenManager::Delay(GetNode(), "TapHand", 2.2f, false, {this, &TutorialPelican::AskForTap});
  }

  void Disappear() {
    animator->Replay("Exit");
    // Taps stop as soon as he leaves, though the node stays active for 2 more seconds so that the
    // exit can be seen.
    boxCollider->SetEnabled(false);
    TweenManager::Delay(GetNode(), "Deactivation", 2, false, {this, [this] { GetNode().SetActive(false); }});
  }

  void OnPointerClick(PointerEvent&) override;

 private:
  void AskForTap() {
    tapHand->SetActive(true);
    boxCollider->SetEnabled(true);
  }

  Handle<PelicanTutorialBlock> tutorialBlock;
  Handle<Node> tapHand;
  Handle<Animator> animator;
  Handle<BoxCollider> boxCollider;
};
REGISTER_TYPE(TutorialPelican);

// Zuki's dusting makes the first diary entry. When that is closed the pelican comes, and his talk ends the
// tutorial.
class PelicanTutorialBlock : public OpeningStep {
 public:
  static constexpr int PelicanTutorialActivityId = 1031;
  static constexpr int ZukiDustActivityId = 1014;

  static void Describe(Type<PelicanTutorialBlock>& type) {
    using Self = PelicanTutorialBlock;
    type.Base<TutorialBlockBase>();
    type.Field("diaryRuzCloseButton", &Self::diaryRuzCloseButton).Field("pelican", &Self::pelican);
    type.Field("objectsToReenable", &Self::objectsToReenable).Field("currencyButton", &Self::currencyButton);
    type.Operation("ShowDiaryRuz", &Self::ShowDiaryRuz).Operation("EndPelicanTalk", &Self::EndPelicanTalk);
    type.Operation("ReenableMenuButtons", &Self::ReenableMenuButtons);
  }

  // Starts the unlocking on the dust controller itself, for the entry that LockDiaryEntry reset.
  // It needs the activity found by OnSceneLoadEnd.
  void ShowDiaryRuz() {
    zukiDustActivity->GetNode().Get<ZukiDustInteractionController>()->UnlockTutorialDiary();
  }

  void OnDiaryRuzScreenClose() {
    // The listener stays on the close button for good, so closes made outside this step are turned
    // away here.
    if (!Block()->Triggered()) return;
    AllowDragging(false);
    pelican->Appear();
    ReportFunnel("9_NewPostClosed");
  }

  void StartPelicanTalk() { RunBlock(pelicanTutorialActivity, "PelicanTalk"); }

  // Called by name when the talk is over. It sends the pelican off, gives back dragging and the
  // back button, and closes the step before it touches FinishTutorial.
  void EndPelicanTalk() {
    ReportFunnel("10_TutorialEnd");
    pelican->Disappear();
    AllowDragging(true);
    ZukisGameManager::TrySetRadioNoiseAndAxoHideAppearDates();
    PopupNavigationController::SetAllowBackButton(true);
    Block()->Finish(false);
    // Triggered and finished in one go, so this key is not left waiting for a step to play it.
    TutorialManager::Trigger(TutorialKeys::FinishTutorial);
    TutorialManager::Finish(TutorialKeys::FinishTutorial);
    ReenableMenuButtons();
  }

  // Also registered by itself, so the menu can be given back without ending the step. The currency
  // button is optional, hence the check.
  void ReenableMenuButtons() {
    SetAllActive(objectsToReenable, true);
    if (currencyButton) currencyButton->SetInteractable(true);
  }

 private:
  void Prepare() override {
    // The pelican is set up before the close button gets its listener, since that listener makes
    // him appear.
    pelican->Initialize(*this);
    diaryRuzCloseButton->onClick.Add(this, &PelicanTutorialBlock::OnDiaryRuzScreenClose);
  }

  ForcedActivities OnSceneLoadStart(int id, ForcedActivities forced) override {
    // Tried on whichever scene is loading; the cabin is asked for only further down. The entry is
    // locked again just when Trigger succeeds, not on each later load of the same step.
    if (Block()->Trigger()) {
      AllowDragging(false);
      LockDiaryEntry();
    }
    // Looks at the state, not at Trigger's result above, so a cabin load with the step already
    // under way forces the same two activities.
    if (id != kCabin || !Block()->Triggered()) return forced;
    return std::vector{ZukiDustActivityId, PelicanTutorialActivityId};
  }

  void OnSceneLoadEnd(Scene& scene) override {
    if (!IsRunningIn(kCabin)) return;
    // Both are present because OnSceneLoadStart forced them. The dust activity is dereferenced
    // below without a check, so it must stay in that list.
    pelicanTutorialActivity = scene.GetGeneratedActivityControllerById(PelicanTutorialActivityId);
    zukiDustActivity = scene.GetGeneratedActivityControllerById(ZukiDustActivityId);
    Vesk::CameraDrag()->Focus(*zukiDustActivity, false);
    RunBlock(pelicanTutorialActivity, "NarratorMessage");
    ReportFunnel("8.1_ZukiIsNotYourPet");
  }

  // An entry is revealed only once, and the step may be played again.
  static void LockDiaryEntry() {
    const InventoryItemBase& entry = *DiaryBook::Find(ZukiDustInteractionController::TutorialDiaryId);
    // The saved variable and the date are cleared together, so neither still marks the entry as
    // found when UnlockTutorialDiary comes to reveal it. The entry must exist in the book, as the
    // lookup is dereferenced unchecked.
    SaveManager::SetPersistentVariable("Diary", entry.VariableCompositeName(), 0);
    DiaryBook::DateOf(entry).SetValue(DateTime::Min());
  }

  Handle<Activity> pelicanTutorialActivity;
  Handle<Activity> zukiDustActivity;
  Handle<Button> diaryRuzCloseButton;
  Handle<TutorialPelican> pelican;
  Nodes objectsToReenable;
  Handle<Button> currencyButton;
};
REGISTER_TYPE(PelicanTutorialBlock);

void TutorialPelican::Initialize(PelicanTutorialBlock& block) {
  tutorialBlock = block;
  animator = GetNode().GetInChildren<Animator>();
  boxCollider = GetNode().Get<BoxCollider>();
  // Off until AskForTap switches it on.
  boxCollider->SetEnabled(false);
}

// Only starts the talk. Leaving and closing the step wait for EndPelicanTalk.
void TutorialPelican::OnPointerClick(PointerEvent&) {
  tapHand->SetActive(false);
  tutorialBlock->StartPelicanTalk();
}
