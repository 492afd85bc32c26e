#pragma once

#include "narrative/scenes/n_scene_object.h"

namespace Quenlow::Dialogue {
class VeskFlowchart;
}

// Runs a script's block "Init" as its scene is built, to put Gogo's story in order.
class GogoPatches : public NSceneObject {
 public:
  static void Describe(Type<GogoPatches>& type);

  void OnWake() override;

 private:
  Handle<Quenlow::Dialogue::VeskFlowchart> flowchart;
};

// Derives Eyessac's tier from his friendship. Once the tutorial is over, it also runs a script's block "Init"
// before its scene is built, and "LoadEnd" after.
class CharacterPatches : public NSceneObject {
 public:
  static void Describe(Type<CharacterPatches>& type);

  void OnWake() override;
  void OnSceneLoadEnd(Quenlow::NarrativeEngine::NSceneController&, const ForcedActivities&) override;

 private:
  Handle<Quenlow::Dialogue::VeskFlowchart> flowchart;
};
