#pragma once

#include "engine/core/component.h"

// A row of the checklist, which is ticked or not.
class TaskBehaviour : public Component {
 public:
  static void Describe(Type<TaskBehaviour>& type);

  void SetActiveCheck(bool ticked);
  bool GetActiveCheck() const;

 private:
  Handle<Node> check;
};
