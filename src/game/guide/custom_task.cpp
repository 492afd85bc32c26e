/*
 * Decides from lists of saved conditions whether a checklist task is on offer and whether it is
 * done.
 */
#include "game/guide/custom_task.h"

#include "engine/data/describe.h"

using Quenlow::NarrativeEngine::AllHold;
using Quenlow::NarrativeEngine::AnyHolds;

REGISTER_TYPE(CustomTask);

void CustomTask::Describe(Type<CustomTask>& type) {
  type.Field("hintKey", &CustomTask::hintKey);
  type.Field("availabiltyRequirements", &CustomTask::availabiltyRequirements);
  type.Field("optionalAvailabiltyRequirements", &CustomTask::optionalAvailabiltyRequirements);
  type.Field("completionRequirements", &CustomTask::completionRequirements).Check(&CustomTask::Check);
}

bool CustomTask::IsAvailable() const {
  // With conditions A and B required and C and D optional, C alone makes the task available even
  // if A and B fail. A and B count only when the optional list is empty.
  if (optionalAvailabiltyRequirements.empty()) return AllHold(availabiltyRequirements);
  return AnyHolds(optionalAvailabiltyRequirements);
}

bool CustomTask::IsCompleted() const { return AllHold(completionRequirements); }

// Has each condition in the three lists check itself, including required ones that the optional
// list overrides in play.
void CustomTask::Check(Checker& check) const {
  for (const auto* list :
       {&availabiltyRequirements, &optionalAvailabiltyRequirements, &completionRequirements})
    for (const NActivitySMVariable& condition : *list) condition.Check(check);
}
