#pragma once

#include "flowchart/command.h"

// A command about one activity, which it names by id. It does its work at once and continues.
class ActivityCommand : public Command {
 public:
  static void Describe(Type<ActivityCommand>& type);

  int ActivityId() const { return activityId; }
  void OnEnter() final;

 protected:
  virtual void Act() = 0;

  int activityId = 0;
};
