#pragma once

#include "engine/core/component.h"
#include "narrative/scenes/forced_activities.h"

namespace Quenlow::NarrativeEngine {

class NSceneController;
class NSceneData;

// Behaviour that exists while its scene is loaded, and has a say in the load. Once it has been disabled, it
// hears of no further load.
class NSceneObject : public Component {
 public:
  static void Describe(Type<NSceneObject>& type);
  NSceneData* SceneData() const;

  void OnWake() override;
  void OnDisable() override;

  // Before the draw. What it gives back goes to the next listener.
  virtual ForcedActivities OnSceneLoadStart(ForcedActivities overwrittenActivities) {
    return overwrittenActivities;
  }
  virtual void OnSceneLoadEnd(NSceneController& /*controller*/,
                              const ForcedActivities& /*overwrittenActivities*/) {}
  virtual bool StopAutomaticDiaries() { return false; }
  virtual bool OnlyLoadOverwrittenActivities() { return false; }

 private:
  ForcedActivities OnSceneLoadStartBase(int sceneId, ForcedActivities overwrittenActivities);

  Handle<NSceneData> sceneData;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NSceneObject;
