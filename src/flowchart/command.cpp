/*
 * Ties a command to the block that runs it: moving on means giving the block an index, and that is
 * passed on only while the block waits for this command.
 */
#include "flowchart/command.h"

#include "flowchart/flowchart.h"

Flowchart& Command::GetFlowchart() const { return parentBlock->GetFlowchart(); }

int Command::IndentLevel() const { return parentBlock->indentLevels.at(index); }

bool Command::IsExecuting() const { return parentBlock && parentBlock->ActiveCommand() == this; }

void Command::ContinueAt(int commandIndex) {
  if (IsExecuting()) parentBlock->MoveTo(commandIndex);
}

Action Command::Continuation() {
  // The run's number is captured now, so a callback made in run 3 does nothing once the count is
  // 4, even if the same command is active again.
  return {this, [this, run = parentBlock->GetExecutionCount()] {
            if (parentBlock->GetExecutionCount() == run) Continue();
          }};
}

RoutineHandle Command::Start(Routine routine) {
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle; });
  RoutineHandle started = GetFlowchart().Start(std::move(routine));
  routines.push_back(started);
  return started;
}

void Command::StopAllRoutines() {
  // The list is emptied before the first Stop, so a routine started meanwhile cannot disturb the
  // loop.
  for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}
