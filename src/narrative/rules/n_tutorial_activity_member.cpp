/*
 * Names the fields of a tutorial tie for the data layer and turns its execution type into a yes or
 * no from TutorialManager.
 */
#include "narrative/rules/n_tutorial_activity_member.h"

#include "engine/data/describe.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/tutorial/tutorial_manager.h"

namespace Quenlow::NarrativeEngine {

void NTutorialActivityMember::Describe(Type<NTutorialActivityMember>& type) {
  using Self = NTutorialActivityMember;
  type.Field("activities", &Self::activities).Field("tutorialKey", &Self::tutorialKey);
  type.Field("executionType", &Self::executionType);
}

bool NTutorialActivityMember::GetState() const {
  using enum NTutorialActivityMemberExecutionType;
  switch (executionType) {
    case Finished:
      return TutorialManager::Finished(tutorialKey);
    case Triggered:
      return TutorialManager::Triggered(tutorialKey);
    case TriggeredAndFinished:
      // A step that was triggered but has not finished gives false here, though it gives true
      // under Triggered.
      return TutorialManager::Triggered(tutorialKey) && TutorialManager::Finished(tutorialKey);
  }
  // Reached only when executionType holds a value outside the three enumerators.
  return false;
}

}  // namespace Quenlow::NarrativeEngine
