#pragma once

#include <map>

#include "flowchart/command.h"
#include "platform/date_time.h"

class ValueKind;

// A named run of commands. Any number of blocks can be under way at once, but each only once.
class Block : public Object {
 public:
  static void Describe(Type<Block>& type);

  // The device's time when any block last started.
  static DateTime& lastBlockExcecution();

  const std::string& BlockName() const { return blockName; }
  Flowchart& GetFlowchart() const { return *flowchart; }
  const std::vector<std::unique_ptr<Command>>& Commands() const { return commands; }

  // Runs up to the first command that has to wait. A block that is under way starts again from the top.
  // `onComplete` is only for a block that reaches its end.
  void Execute(Action onComplete = nullptr);
  void Stop();
  // Stops, and has the other block finish this one's run.
  void HandOverTo(Block& other);

  bool IsExecuting() const { return executing; }
  int GetExecutionCount() const { return executionCount; }
  // The command that it is waiting for.
  Command* ActiveCommand() const { return activeCommand; }

 private:
  friend class Command;
  friend class Flowchart;
  friend class ScriptReader;

  void Link(Flowchart& owner, int& lastItemId);
  void MoveTo(int commandIndex);
  Routine Run(int runner);
  void Foresee(int entering);
  void Enter(Command& command);

  std::string blockName;
  std::vector<std::unique_ptr<Command>> commands;
  // One for each command.
  std::vector<int> indentLevels;

  Flowchart* flowchart = nullptr;
  Command* activeCommand = nullptr;
  // What the few commands after the active one readied, by their places: those between a line and what
  // follows it are mostly instant, such as setting a variable.
  static constexpr int kForeseen = 4;
  std::map<int, std::shared_ptr<void>> foresight;
  Action completion;
  int nextIndex = 0;
  int executionCount = 0;
  int currentRunner = 0;
  bool executing = false;
  bool entering = false;
};

// A command's field names a block of its own flowchart.
const ValueKind& KindFor(Handle<Block>*);
