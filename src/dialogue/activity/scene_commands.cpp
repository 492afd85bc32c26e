// The script commands that choose the scene and its cast. A change happens later, under its fade, while the
// block goes on.

#include "engine/data/describe.h"
#include "flowchart/commands/condition.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/log.h"
#include "utility/time_object.h"

namespace {

using WaitActivity = NSceneController::RuntimeData::OverwrittenWaitActivity;

// A scene named Harbour in the region North gives "Harbour" in "North" Region, with the quotes
// included.
std::string SceneSummary(const NSceneData& scene) {
  return fmt::format(R"("{}" in "{}" Region)", scene.DataName(), EnumName(scene.OwnerRegion()));
}

}  // namespace

// Forces activities on screen, going to the first one's scene if need be.
class CallActivity : public Command {
 public:
  static void Describe(Type<CallActivity>& type) {
    type.Field("_activityID", &CallActivity::activityIds).Names("activity id").Shorthand("_activityID");
    type.Field("_keepActivities", &CallActivity::keepActivities);
  }

  // They join the current scene without a reload.
  bool KeepActivities() const { return keepActivities; }
  void SetKeepActivities(bool value) { keepActivities = value; }

  void OnEnter() override {
    // The first id decides for the whole list. If it is unknown, or there is no current scene,
    // nothing is forced; otherwise all the ids go to the first one's scene, and the later ones are
    // not checked here.
    if (First() && NSceneManager::CurrentScene()) Force(First()->Scene()->Id());
    Continue();
  }

  CommandInfo Info() const override {
    return {
        "Quenlow/Activity", "Call Activity",
        "This command reload the current scene (or load the scene) and force to show the selected activity"};
  }
  std::string GetSummary() const override {
    // Shown for an empty list and for a first id without a record, the same cases in which OnEnter
    // forces nothing.
    if (!First()) return "<None>";
    const std::string name =
        activityIds.size() > 1 ? "<Multiple activities>" : "\"" + First()->DataName() + "\"";
    return name + " of the scene " + SceneSummary(*First()->Scene());
  }

 private:
  // Null both when the list is empty and when the database does not know the id, so callers must
  // test it before they ask for the scene.
  const NActivityData* First() const {
    return activityIds.empty() ? nullptr : NActivityDatabase::GetActivityById(activityIds.front());
  }

  // Suppose scene 4 is current. An activity of scene 7 changes the scene, whatever
  // `keepActivities` says. One of scene 4 joins the present cast if `keepActivities` is set, and
  // otherwise has scene 4 reloaded with the list forced.
  void Force(int sceneId) const {
    if (sceneId != NSceneManager::CurrentSceneId())
      NSceneManager::ChangeToScene(sceneId, activityIds);
    else if (keepActivities)
      NSceneManager::CurrentScene()->LoadActivitiesWithoutReload(activityIds);
    else
      NSceneManager::ReloadCurrentScene(activityIds);
  }

  std::vector<int> activityIds;
  bool keepActivities = false;
};

// Goes to a scene, perhaps with some of its activities forced.
class ChangeToScene : public Command {
 public:
  static void Describe(Type<ChangeToScene>& type) {
    type.Field("_sceneID", &ChangeToScene::sceneId).Names("scene id").Shorthand("_sceneID");
    type.Field("_Activities", &ChangeToScene::activities).Names("activity id");
  }

  void OnEnter() override {
    Log::Info("Change scene {} activities", activities.empty() ? "WITHOUT" : "WITH");
    for (const int id : activities) Log::Info("activity: {}", id);
    // With no activities listed, a default ForcedActivities is passed instead of one made from the
    // empty list. Continue does not wait for the change, so the commands that follow may still run
    // in the old scene.
    NSceneManager::ChangeToScene(sceneId, activities.empty() ? ForcedActivities() : activities);
    Continue();
  }

  CommandInfo Info() const override { return {"Quenlow/Activity", "Change to scene", ""}; }
  std::string GetSummary() const override {
    // The scene's record is looked up just for this text; OnEnter passes the id on as it stands.
    const NSceneData* scene = NActivityDatabase::GetSceneById(sceneId);
    return scene ? SceneSummary(*scene) : "<None>";
  }

 private:
  int sceneId = 0;
  std::vector<int> activities;
};

// Has one activity take the place of every scene, starting now.
class CallWaitActivity : public Command {
 public:
  static void Describe(Type<CallWaitActivity>& type) {
    type.Field("activityID", &CallWaitActivity::activityID).Names("activity id");
    type.Field("TimeSpan", &CallWaitActivity::duration);
  }

  void OnEnter() override {
    // Any negative id, such as the default -1, means that no activity was chosen, and then neither
    // the wait nor the reload happens. An id of 0 is accepted.
    if (activityID >= 0) {
      // Stored before the reload is asked for, so that the wait is in place when the scene is
      // built again.
      WaitActivity::Overwrite(activityID, duration);
      NSceneManager::ReloadCurrentScene();
    }
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Call Wait Activity", "This command sets a wait activity"};
  }

 private:
  int activityID = -1;
  // Zero hours until the script's author sets a length.
  Vadu_Framework::TimeObject duration{0, Vadu_Framework::TimeObjectType::Hours};
};

// Ends the wait, whichever activity it is for.
class ResetOverwrittenWaitActivity : public Command {
 public:
  static void Describe(Type<ResetOverwrittenWaitActivity>& type) {
    type.Field("activityId", &ResetOverwrittenWaitActivity::activityId).Shorthand("activityId");
  }

  void OnEnter() override {
    // The data is cleared without regard to `activityId`, so a wait that another script began ends
    // too. The command asks for no reload, unlike CallWaitActivity.
    WaitActivity::ResetData();
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Reset Overwrite Wait Activity",
            "Remove and resets Wait Activity, use after verifying it is on scene or it will delete any other "
            "not just the one from the arc you want."};
  }

 private:
  // Only a reminder for the author.
  int activityId = 0;
};

// Draws a new cast without waiting for the hour.
class ResetSeedAndReloadScene : public Command {
 public:
  void OnEnter() override {
    // The seed has to change before the reload is asked for, because the new cast is to be drawn
    // from it.
    NSceneController::RuntimeData::RegenerateSeed();
    NSceneManager::ReloadCurrentScene();
    Continue();
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "ResetSeedAndReloadScene", "Resets activities seed and reloads current scene"};
  }
};

// Holds in one scene.
class CheckCurrentSceneCommand : public Condition {
 public:
  // The id is stored as `sceneID` here but as `_sceneID` in ChangeToScene, so the two names cannot
  // be swapped in saved scripts.
  static void Describe(Type<CheckCurrentSceneCommand>& type) {
    type.Field("sceneID", &CheckCurrentSceneCommand::sceneID).Names("scene id").Shorthand("sceneID");
  }

  CommandInfo Info() const override { return {"Quenlow/Zuki", "If Current Scene", "Checks Current Scene"}; }
  std::string GetSummary() const override {
    return HasNeededProperties() ? fmt::format(" is {}", sceneID) : "no scene id assigned";
  }
  Color GetButtonColor() const override { return Color::FromBytes(253, 253, 0); }

 protected:
  // Compares with the scene that is current when the condition is reached. Straight after a
  // ChangeToScene in the same block, that may still be the old one.
  bool EvaluateCondition() override { return NSceneManager::CurrentSceneId() == sceneID; }
  // Scene ids count from 1 here: the default -1 and also 0 are reported as not assigned, while 12
  // gives the summary " is 12".
  bool HasNeededProperties() const override { return sceneID > 0; }

 private:
  int sceneID = -1;
};

REGISTER_TYPE(CallActivity);
REGISTER_TYPE(ChangeToScene);
REGISTER_TYPE(CallWaitActivity);
REGISTER_TYPE(ResetOverwrittenWaitActivity);
REGISTER_TYPE(ResetSeedAndReloadScene);
REGISTER_TYPE(CheckCurrentSceneCommand);
