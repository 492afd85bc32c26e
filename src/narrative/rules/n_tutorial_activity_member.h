#pragma once

#include "narrative/records/activity_list.h"
#include "narrative/tutorial/tutorial_keys.h"

namespace Quenlow::NarrativeEngine {

enum class NTutorialActivityMemberExecutionType { Finished, Triggered, TriggeredAndFinished };
DESCRIBE_ENUM(NTutorialActivityMemberExecutionType, Finished, Triggered, TriggeredAndFinished);

// Ties an activity to a tutorial step. While the step is in the given state, a load with anything forced
// shows only that activity and these.
class NTutorialActivityMember {
 public:
  static void Describe(Type<NTutorialActivityMember>& type);

  ActivityList Activities() const { return RecordsOf(activities); }
  TutorialKeys TutorialKey() const { return tutorialKey; }
  NTutorialActivityMemberExecutionType ExecutionType() const { return executionType; }
  // False for a key without a step.
  bool GetState() const;

 private:
  ActivityHandles activities;
  TutorialKeys tutorialKey = TutorialKeys::None;
  NTutorialActivityMemberExecutionType executionType =
      NTutorialActivityMemberExecutionType::TriggeredAndFinished;
};

}  // namespace Quenlow::NarrativeEngine
