/*
 * On waking, collects the tool managers that World finds, starts them, and keeps its own node
 * across scene changes. Instance caches the registry in run state and searches again while that
 * handle is empty.
 */
#include "services/hub/vesk_manager.h"

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "platform/log.h"
#include "platform/run_state.h"

REGISTER_TYPE(VeskManager);

VeskManager* VeskManager::Instance() {
  auto& instance = RunState<Handle<VeskManager>>();
  if (!instance) instance = World::Find<VeskManager>();
  return instance.Get();
}

void VeskManager::OnWake() {
  for (VeskToolManager* manager : World::FindAll<VeskToolManager>()) {
    Log::Info("{} ({})", manager->GetNode().Name(), manager->TypeName());
    managers.emplace_back(manager);
  }
  // A second loop, so that an Init that calls GetManager already finds the whole list.
  for (const auto& manager : managers)
    if (manager) manager->InitOnce();
  World::KeepAcrossScenes(GetNode());
}
