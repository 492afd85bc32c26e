#pragma once

#include "flowchart/command.h"

// A command that decides whether the commands nested under it run. In a script it has `then`, and perhaps
// `else`. It is evaluated exactly once each time it is reached, so evaluating may have effects.
class Condition : public Command {
 public:
  void OnEnter() override;
  Color GetButtonColor() const override { return Color::FromBytes(253, 253, 150); }

 protected:
  virtual bool EvaluateCondition() = 0;
  // One that is not fully set counts as true, without being evaluated.
  virtual bool HasNeededProperties() const { return true; }
  // An alternative to the condition before it.
  virtual bool IsElseIf() const { return false; }

 private:
  bool earlierBranchFailed = false;
};

// Reached from the end of the branch before it, it skips its own.
class Else : public Command {
 public:
  void OnEnter() override;
};

class End : public Command {};
