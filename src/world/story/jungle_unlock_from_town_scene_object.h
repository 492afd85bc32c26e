#pragma once

#include "engine/core/routine.h"
#include "framework/save/variable_base.h"
#include "narrative/scenes/narrative_scene_objects.h"

// In town, takes the player to the jungle guide as soon as the gear that the expedition waits for arrives. It
// also tells the scripts whether it is light enough to set off.
class JungleUnlockFromTownSceneObject : public NSceneObjectBase {
 public:
  static void Describe(Type<JungleUnlockFromTownSceneObject>& type);

  void OnWake() override;
  void OnDisable() override;
  bool StopAutomaticDiaries() override;

 private:
  using Variable = Quenlow::ReroRarededed::VariableBase;

  Variable* Follow(std::string_view name, int itemId);
  void OnItemChanged(const Variable& item, int itemId);
  Routine GoToGuide();

  int jungleUnlocked = 0;
  int missingItemId = 0;
  Variable* explorerSuit = nullptr;
  Variable* boots = nullptr;
  Variable* kayak = nullptr;
  Variable* gloves = nullptr;
  Variable* spray = nullptr;
};
