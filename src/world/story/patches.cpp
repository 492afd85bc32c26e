/*
 * Puts story state in order while a scene is being set up, by running blocks of a flowchart script
 * and by deriving one saved tier from a saved friendship. Both classes call the base wake first
 * and then run "Init"; the second does so only after the tutorial and has a further step when
 * loading ends.
 */
#include "world/story/patches.h"

#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "framework/save/persistent_variable.h"
#include "game/tutorial/zuki_tutorial_controller.h"
#include "narrative/registry/vesk_flowchart.h"
#include "narrative/scenes/n_scene_controller.h"

namespace {
const PersistentVariable<int> kEyessacFriendship("Friendship", "Friendship_18_Eyessac");
const PersistentVariable<int> kEyessacTier("Tiers", "Tiers_27_Eyesacc_Fix");

// The thresholds are tested from the top down, so the first match wins: 12 gives 3, 11 gives 2, 1
// gives 1, and 0 or less gives 0.
int TierFor(int friendship) {
  if (friendship >= 12) return 3;
  if (friendship >= 2) return 2;
  return friendship == 1 ? 1 : 0;
}

// Both run it on every wake, so a script without it would leave the town out of order.
void ExpectInit(const Handle<Quenlow::Dialogue::VeskFlowchart>& flowchart, Checker& check) {
  // An unset flowchart is passed over here. Otherwise the block is expected under the node's name,
  // so a node called "Town" needs "Town/Init".
  if (flowchart) check.Expect("block", flowchart->GetNode().Name() + "/Init");
}
}  // namespace

REGISTER_TYPE(GogoPatches);
REGISTER_TYPE(CharacterPatches);

void GogoPatches::Describe(Type<GogoPatches>& type) {
  type.Base<NSceneObject>().Field("flowchart", &GogoPatches::flowchart);
  type.Check([](const GogoPatches& patches, Checker& check) { ExpectInit(patches.flowchart, check); });
}

void GogoPatches::OnWake() {
  NSceneObject::OnWake();
  flowchart->ExecuteBlock("Init");
}

void CharacterPatches::Describe(Type<CharacterPatches>& type) {
  type.Base<NSceneObject>().Field("flowchart", &CharacterPatches::flowchart);
  type.Check([](const CharacterPatches& patches, Checker& check) { ExpectInit(patches.flowchart, check); });
}

void CharacterPatches::OnWake() {
  NSceneObject::OnWake();
  // Set on every wake, even during the tutorial, and ahead of "Init", so that the block runs with
  // the tier already up to date.
  kEyessacTier.SetValue(TierFor(kEyessacFriendship.Value()));
  if (ZukiTutorialController::Finished()) flowchart->ExecuteBlock("Init");
}

void CharacterPatches::OnSceneLoadEnd(NSceneController&, const ForcedActivities&) {
  // Unlike "Init", this block is optional, which is why it is looked up before it is run.
  if (ZukiTutorialController::Finished() && flowchart->HasBlock("LoadEnd"))
    flowchart->ExecuteBlock("LoadEnd");
}
