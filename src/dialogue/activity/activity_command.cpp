/*
 * Runs the subclass's Act, then continues the block whether or not Act found anything to do.
 */
#include "dialogue/activity/activity_command.h"

#include "engine/data/describe.h"

void ActivityCommand::Describe(Type<ActivityCommand>& type) {
  type.Field("activityId", &ActivityCommand::activityId).Names("activity id").Shorthand("activityId");
}

void ActivityCommand::OnEnter() {
  Act();
  Continue();
}
