#include "flowchart/block.h"

#include "engine/core/guard.h"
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
  foresight.clear();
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
      foresight.clear();
      std::exchange(completion, nullptr)();
    }
  }
}

void Block::Foresee(int entering) {
  // What the block has passed or gone around is let go.
  std::erase_if(foresight, [&](const auto& readied) {
    return readied.first < entering || readied.first > entering + kForeseen;
  });
  const int last = std::min(entering + kForeseen, static_cast<int>(commands.size()) - 1);
  for (int ahead = entering + 1; ahead <= last; ++ahead) {
    if (foresight.contains(ahead)) continue;
    Guarded("foreseeing a command", commands[ahead].get(), [&] {
      if (auto readied = commands[ahead]->Foresee()) foresight.emplace(ahead, std::move(readied));
    });
  }
}

void Block::Enter(Command& command) {
  WorkNotes::Note("command", blockName, &command);
  activeCommand = &command;
  Foresee(command.index);
  // What this command readied is kept until it has been entered; a page it readied then keeps its idle time.
  std::shared_ptr<void> foreseen;
  if (const auto own = foresight.find(command.index); own != foresight.end())
    foreseen = std::move(foresight.extract(own).mapped());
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
