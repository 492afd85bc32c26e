#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Block;
class Flowchart;

// How a command is listed for authors.
struct CommandInfo {
  std::string_view category;
  std::string_view name;
  std::string_view help;
};

// One step of a script. Its block enters it and then waits until it continues, which it may do at once or
// later. A subclass with REGISTER_TYPE is written in scripts as `- ClassName: {fields}`.
class Command : public Object {
 public:
  virtual void OnEnter() { Continue(); }
  // The block was stopped or restarted while it waited for this command, whose routines have been ended.
  virtual void OnStopExecuting() {}
  // Forget whatever has been counted.
  virtual void OnReset() {}
  // Called as one of the few commands before it in the block is entered, so that it can ready what it will
  // show, such as art to decode. What it gives back is kept until its block has entered it, or passed it or
  // stopped.
  virtual std::shared_ptr<void> Foresee() { return nullptr; }

  // Lets the block go on, but never inside this call: after OnEnter returns, or else within a frame. Does
  // nothing unless the block is waiting for this command.
  void Continue() { ContinueAt(index + 1); }
  // Continue as a callback. It lapses if the block is stopped or restarted first.
  Action Continuation();
  bool IsExecuting() const;

  // A routine may go on after its command has continued.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  Block& ParentBlock() const { return *parentBlock; }
  Flowchart& GetFlowchart() const;
  // Unique within the flowchart.
  int ItemId() const { return itemId; }
  int CommandIndex() const { return index; }
  // How many conditions it is nested in.
  int IndentLevel() const;

  virtual CommandInfo Info() const { return {"", TypeName(), ""}; }
  virtual std::string GetSummary() const { return ""; }
  virtual Color GetButtonColor() const { return {}; }
  // The blocks that it may start.
  virtual std::vector<Block*> GetConnectedBlocks() const { return {}; }

 protected:
  void ContinueAt(int commandIndex);

 private:
  friend class Block;
  friend class ScriptReader;

  Block* parentBlock = nullptr;
  int index = 0;
  int itemId = 0;
  std::vector<RoutineHandle> routines;
};
