/*
 * Keeps no flag of its own: the tick is simply the active state of the check node.
 */
#include "game/guide/task_behaviour.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"

REGISTER_TYPE(TaskBehaviour);

void TaskBehaviour::Describe(Type<TaskBehaviour>& type) { type.Field("check", &TaskBehaviour::check); }

void TaskBehaviour::SetActiveCheck(bool ticked) { check->SetActive(ticked); }

bool TaskBehaviour::GetActiveCheck() const { return check->IsActive(); }
