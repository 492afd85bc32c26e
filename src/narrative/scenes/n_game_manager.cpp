/*
 * Finds the game manager, starts the scene system when it wakes, and passes load and reload
 * requests on to NSceneManager.
 */
#include "narrative/scenes/n_game_manager.h"

#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/selection/hourly_draw.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

void NGameManager::Describe(Type<NGameManager>& type) {
  type.Field("stageController", &NGameManager::stageController);
  type.Operation("LoadSceneByID", &NGameManager::LoadSceneByID);
}

NGameManager* NGameManager::Instance() {
  // The manager is kept in run state once found. The search runs again whenever the handle is
  // empty, and the result can still be null.
  auto& instance = RunState<Handle<NGameManager>>();
  if (!instance) instance = World::Find<NGameManager>();
  return instance.Get();
}

Handle<Component> NGameManager::StageController() {
  const NGameManager* manager = Instance();
  return manager ? manager->stageController : nullptr;
}

void NGameManager::OnWake() {
  Application::SetFrameRateCap(60);
  NSceneManager::Initialize();
}

void NGameManager::LoadSceneByID(int id) { NSceneManager::ChangeToScene(id); }

bool NGameManager::CheckForSceneReload() {
  // Initialized is asked first, so no time is read before the draw is set up; only a remainder of
  // exactly zero reloads.
  if (!HourlyDraw::Initialized() || HourlyDraw::LeftTimeForGeneration() != TimeSpan()) return false;
  NSceneManager::ReloadCurrentScene();
  return true;
}

}  // namespace Quenlow::NarrativeEngine
