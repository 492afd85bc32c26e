/*
 * Plays the animations that bring the checklist's pin in and send it away. LoadAtStartScene runs
 * on the first frame and whenever a scene is ready, and a saved flag decides what it looks at: the
 * finished tutorial while the flag is unset, the guide's finished hints afterwards. StopAnimation
 * sends the pin away and sets that flag.
 */
#include "game/guide/activate_alerts_pin.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "flowchart/commands/set_variable.h"
#include "framework/save/persistent_variable.h"
#include "game/guide/progression_guide.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"

namespace {
constexpr std::string_view kEnter = "Base Layer.Checklist_Enter";
constexpr std::string_view kExit = "Base Layer.Checklist_Exit";
const PersistentVariable<bool> kOpenedBefore("GhostActivities", "GhostActivities_50_PinAlertsActive");
}  // namespace

REGISTER_TYPE(ActivateAlertsPin);

void ActivateAlertsPin::Describe(Type<ActivateAlertsPin>& type) {
  using Self = ActivateAlertsPin;
  type.Field("animator", &Self::animator).Operation("LoadAtStartScene", &Self::LoadAtStartScene);
  type.Operation("RunAnimation", &Self::RunAnimation).Operation("StopAnimation", &Self::StopAnimation);
}

void ActivateAlertsPin::OnFirstFrame() {
  // Friendship levels are saved as integers, so a script that changes one may just have finished a
  // hint.
  SetVariable::ChangeIntegerEvent().Add(this, &ActivateAlertsPin::RunAnimation);
  NSceneManager::OnSceneIsReady().Add(this, &ActivateAlertsPin::OnSceneIsReady);
  LoadAtStartScene();
}

void ActivateAlertsPin::LoadAtStartScene() {
  if (kOpenedBefore.Value())
    RunAnimation();
  else if (TutorialManager::Finished(TutorialKeys::FinishTutorial))
    Play(kEnter);
}

void ActivateAlertsPin::RunAnimation() {
  const auto guide = ZukisGameManager::Guide();
  // The question makes the guide work out its hints afresh, so the answer includes the change that
  // led here.
  if (guide && guide->AreThereFinishedActivities()) Play(kEnter);
}

void ActivateAlertsPin::StopAnimation() {
  Play(kExit);
  kOpenedBefore.SetValue(true);
}

void ActivateAlertsPin::Play(std::string_view state) {
  // Looked up on first use, so the pin can be played before any other setup has run.
  if (!animator) animator = GetNode().Get<Animator>();
  animator->Play(state);
}
