// The script commands that act on the activities which the current scene has spawned. One that is not there
// is left alone.

#include "dialogue/activity/activity_command.h"
#include "dialogue/activity/scripted_props.h"
#include "dialogue/activity/spawned_activity.h"
#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "flowchart/variables/variables.h"
#include "narrative/activities/n_interaction_controller.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/log.h"

// Makes the same test as CheckIfExistActivity but stores its id under another field name,
// `activityIDToCheck`, which is why it does not build on ActivityCommand. Saved scripts depend on
// these field names.
class CheckActivityInScene : public Command {
 public:
  static void Describe(Type<CheckActivityInScene>& type) {
    type.Field("activityIDToCheck", &CheckActivityInScene::activityIDToCheck).Names("activity id");
    type.Field("existVariable", &CheckActivityInScene::existVariable);
  }

  BooleanVariable* ExistVariable() const { return existVariable.Get(); }

  void OnEnter() override {
    // The variable is written in both cases, so a true left from an earlier check turns false once
    // the activity is gone.
    if (existVariable) existVariable->SetValue(SpawnedActivity(activityIDToCheck) != nullptr);
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Check Activity in Scene",
            "This command checks if the activity exist already on scene"};
  }

 private:
  int activityIDToCheck = 0;
  Handle<BooleanVariable> existVariable;
};

// Tells whether the activity is spawned in the current scene. An activity that has a record in the
// database but is not on screen counts as not existing.
class CheckIfExistActivity : public ActivityCommand {
 public:
  static void Describe(Type<CheckIfExistActivity>& type) {
    type.Base<ActivityCommand>().Field("sourceVariable", &CheckIfExistActivity::sourceVariable);
  }

  BooleanVariable* SourceVariable() const { return sourceVariable.Get(); }
  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Check If Exists Activity",
            "Returns a boolean, true if the activity exists or false if not."};
  }

 private:
  void Act() override {
    const bool exists = SpawnedActivity(activityId);
    // Logged before the variable is looked at, so the answer can be read in the log even when no
    // variable is set.
    Log::Info("<color=orange>::: existActivity:::</color> {}", exists ? "True" : "False");
    if (sourceVariable) sourceVariable->SetValue(exists);
  }

  Handle<BooleanVariable> sourceVariable;
};

class HideActivity : public ActivityCommand {
 public:
  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Hide Activity", "deactivates the activity's object of this flowchart"};
  }

 private:
  void Act() override {
    // The activity is found by its id, not by the flowchart that runs the command. Its node is
    // switched off, not destroyed, and no command here switches it on again.
    if (NActivityController* activity = SpawnedActivity(activityId)) activity->GetNode().SetActive(false);
  }
};

// Despite the name, a `status` of true lets taps through, and false blocks them.
class BlockSceneActivitiesInputCommand : public Command {
 public:
  static void Describe(Type<BlockSceneActivitiesInputCommand>& type) {
    type.Field("status", &BlockSceneActivitiesInputCommand::status).Shorthand("status");
  }

  void OnEnter() override {
    // Reaches the activities that are in the list at this moment; one spawned afterwards is not
    // touched. A handle may be empty and an activity may have no interaction controller, and both
    // are passed over. Without a current scene the command just continues.
    if (const NSceneController* scene = NSceneManager::CurrentScene())
      for (const Handle<NActivityController>& activity : scene->GeneratedActivityControllers())
        if (auto* handler = activity ? activity->InteractionController() : nullptr)
          handler->SetInteractionState(status);
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine", "Block Scene Activities Input",
            "All of the scene activities will change its interaction state for the specified"};
  }

 private:
  // As false is the default, a command whose status was left alone blocks the taps.
  bool status = false;
};

// Works through the BlockRadioNoise component, which must sit on the activity's own node: its
// children are not searched.
class BlockRadioNoiseCommand : public ActivityCommand {
 public:
  static void Describe(Type<BlockRadioNoiseCommand>& type) {
    type.Base<ActivityCommand>();
    type.Field("onlyCollider", &BlockRadioNoiseCommand::onlyCollider);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine", "Block Radio Noise", "Blocks the collider and hide the bubble"};
  }

 private:
  void Act() override {
    const NActivityController* activity = SpawnedActivity(activityId);
    if (auto* radio = activity ? activity->GetNode().Get<BlockRadioNoise>() : nullptr)
      radio->BlockRadio(onlyCollider);
  }

  // When true, the radio stops taking taps but keeps its bubble and its animation. When false, the
  // default, those go as well.
  bool onlyCollider = false;
};

// Fires a trigger on one child of a spawned activity, so the Animator has to be on that child
// itself and not on the activity's node.
class AnimationSetTrigger : public ActivityCommand {
 public:
  static void Describe(Type<AnimationSetTrigger>& type) {
    type.Base<ActivityCommand>().Field("childName", &AnimationSetTrigger::childName);
    type.Field("triggerName", &AnimationSetTrigger::triggerName);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine/Animations", "Animation Set Trigger",
            "Calls a trigger in the animator component of the specified child of an activity."};
  }

 private:
  void Act() override {
    const NActivityController* activity = SpawnedActivity(activityId);
    const Node* child = activity ? activity->GetNode().FindChild(childName) : nullptr;
    // Three misses end in the same warning: the activity is not spawned, it has no child of that
    // name, or the child has no Animator. Seeing `childName` in the log therefore does not prove
    // that the child is missing.
    if (Animator* animator = child ? child->Get<Animator>() : nullptr)
      animator->Trigger(triggerName);
    else
      Log::Warning("Couldn't find {} child to get animator", childName);
  }

  std::string childName;
  std::string triggerName;
};

// Asks the AnimationActions on the activity's first child to end its loop. Unlike
// AnimationSetTrigger, it says nothing in the log when there is none.
class FinishIdleAnimation : public ActivityCommand {
 public:
  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine/Activity", "Finish Idle Animation",
            "It Finish the animation that is running Idle mode in loop."};
  }

 private:
  void Act() override {
    const NActivityController* activity = SpawnedActivity(activityId);
    // The count is checked before Child(0) is asked for, since a node without children has no
    // first one.
    if (!activity || activity->GetNode().ChildCount() == 0) return;
    // The position decides, not a name: putting another node ahead of the animated one makes this
    // command do nothing.
    if (auto* actions = activity->GetNode().Child(0).Get<AnimationActions>()) actions->FinisiAnimation();
  }
};

REGISTER_TYPE(CheckActivityInScene);
REGISTER_TYPE(CheckIfExistActivity);
REGISTER_TYPE(HideActivity);
REGISTER_TYPE(BlockSceneActivitiesInputCommand);
REGISTER_TYPE(BlockRadioNoiseCommand);
REGISTER_TYPE(AnimationSetTrigger);
REGISTER_TYPE(FinishIdleAnimation);
