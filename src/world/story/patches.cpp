#include "world/story/patches.h"

#include "engine/data/describe.h"
#include "framework/save/persistent_variable.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"

namespace {
const PersistentVariable<int> kEyessacFriendship("Friendship", "Friendship_18_Eyessac");
const PersistentVariable<int> kEyessacTier("Tiers", "Tiers_27_Eyesacc_Fix");

int TierFor(int friendship) {
  if (friendship >= 12) return 3;
  if (friendship >= 2) return 2;
  return friendship == 1 ? 1 : 0;
}
}  // namespace

REGISTER_TYPE(GogoPatches);
REGISTER_TYPE(CharacterPatches);

void GogoPatches::Describe(Type<GogoPatches>& type) {
  type.Base<NSceneObject>().Field("flowchart", &GogoPatches::flowchart);
}

void GogoPatches::OnWake() {
  NSceneObject::OnWake();
  flowchart->ExecuteBlock("Init");
}

void CharacterPatches::Describe(Type<CharacterPatches>& type) {
  type.Base<NSceneObject>().Field("flowchart", &CharacterPatches::flowchart);
}

void CharacterPatches::OnWake() {
  NSceneObject::OnWake();
  kEyessacTier.SetValue(TierFor(kEyessacFriendship.Value()));
  if (ZukiTutorialController::Finished()) flowchart->ExecuteBlock("Init");
}

void CharacterPatches::OnSceneLoadEnd(NSceneController&, const ForcedActivities&) {
  if (ZukiTutorialController::Finished() && flowchart->HasBlock("LoadEnd"))
    flowchart->ExecuteBlock("LoadEnd");
}
