#pragma once

#include "narrative/scenes/n_scene_object.h"

// Once Niko's party is due, it has the cave to itself.
class PartyCheckerSceneObject : public NSceneObject {
 public:
  static void Describe(Type<PartyCheckerSceneObject>& type);

  ForcedActivities OnSceneLoadStart(ForcedActivities overwrittenActivities) override;
  bool OnlyLoadOverwrittenActivities() override;
};
