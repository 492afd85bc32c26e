#pragma once

#include "engine/core/component.h"

namespace Quenlow::NarrativeEngine {

// The base of the game's manager, which readies the scenes and decides which to open.
class NGameManager : public Component {
 public:
  static void Describe(Type<NGameManager>& type);
  static NGameManager* Instance();
  // The stage belongs to the dialogue layer, which casts this to its own class.
  static Handle<Component> StageController();

  void OnWake() override;
  virtual void LoadSceneByID(int id);
  // Reloads the scene if its cast has expired, and tells whether it did.
  bool CheckForSceneReload();

 protected:
  NGameManager() = default;

 private:
  Handle<Component> stageController;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NGameManager;
