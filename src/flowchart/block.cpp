#include "flowchart/block.h"

#include "engine/core/work_notes.h"
#include "engine/data/describe.h"
#include "flowchart/flowchart.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/run_state.h"

REGISTER_TYPE(Block);

namespace {

struct LastBlockStart {
  DateTime time;
};

}  // namespace

void Block::Describe(Type<Block>& type) {
  type.Field("blockName", &Block::blockName).Field("commands", &Block::commands);
  type.Field("indentLevels", &Block::indentLevels);
}

DateTime& Block::lastBlockExcecution() { return RunState<LastBlockStart>().time; }

void Block::Link(Flowchart& owner, int& lastItemId) {
  flowchart = &owner;
  int index = 0;
  for (const auto& command : commands) {
    command->parentBlock = this;
    command->index = index++;
    command->itemId = ++lastItemId;
  }
}

void Block::Execute(Action onComplete) {
  if (!flowchart->GetNode().IsActiveInTree())
    return Log::Warning("The block {} cannot run while {} is inactive", blockName, flowchart->GetName());
  Stop();
  flowchart->NoteStartValues();
  lastBlockExcecution() = Clock::Now();
  ++executionCount;
  executing = true;
  completion = std::move(onComplete);
  nextIndex = 0;
  // Restarted by one of its own commands, it goes on in the loop that is already on the stack.
  if (!entering) flowchart->Start(Run(++currentRunner));
}

void Block::Stop() {
  executing = false;
  completion = nullptr;
  if (Command* interrupted = std::exchange(activeCommand, nullptr)) {
    interrupted->StopAllRoutines();
    interrupted->OnStopExecuting();
  }
}

void Block::HandOverTo(Block& other) {
  Action onComplete = completion;
  Stop();
  other.Execute(std::move(onComplete));
}

void Block::MoveTo(int commandIndex) {
  activeCommand = nullptr;
  nextIndex = commandIndex;
}

Routine Block::Run(int runner) {
  while (executing && runner == currentRunner) {
    if (activeCommand) {
      co_await NextFrame();
    } else if (nextIndex < std::ssize(commands)) {
      Enter(*commands[nextIndex]);
    } else {
      executing = false;
      std::exchange(completion, nullptr)();
    }
  }
}

void Block::Enter(Command& command) {
  WorkNotes::Note("command", blockName, &command);
  activeCommand = &command;
  entering = true;
  try {
    command.OnEnter();
  } catch (...) {
    // Going on could hand out what a failed condition was guarding.
    ReportException("entering a command", &command);
    Stop();
  }
  entering = false;
}
