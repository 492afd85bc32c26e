/*
 * Picks the branch to run by jumping between commands of equal indent. A failed condition marks
 * the ElseIf that closes its branch and jumps to it; an ElseIf without that mark was reached from
 * a branch that ran, and skips its own.
 */
#include "flowchart/commands/condition.h"

#include "engine/data/describe.h"
#include "flowchart/block.h"

REGISTER_TYPE(Else);
REGISTER_TYPE(End);

namespace {

// The ElseIf, Else or End that closes the branch which this command opens.
Command& EndOfBranch(const Command& opening) {
  const auto& commands = opening.ParentBlock().Commands();
  // An If in place 2 with nested commands in 3 and 4 gives 5. If nothing closes the branch, `at`
  // throws.
  size_t index = opening.CommandIndex() + 1;
  while (commands.at(index)->IndentLevel() > opening.IndentLevel()) ++index;
  return *commands[index];
}

}  // namespace

void Condition::OnEnter() {
  if (IsElseIf() && !std::exchange(earlierBranchFailed, false))
    return ContinueAt(EndOfBranch(*this).CommandIndex());
  if (!HasNeededProperties() || EvaluateCondition()) return Continue();
  Command& closing = EndOfBranch(*this);
  auto* alternative = dynamic_cast<Condition*>(&closing);
  // Evaluating may have stopped the block, and then the jump below does nothing. A mark set all
  // the same would linger and open the ElseIf on a later pass.
  if (alternative) alternative->earlierBranchFailed = IsExecuting();
  // An ElseIf is entered so that it can be tested. An Else or End is stepped over, as entering
  // Else would skip the branch that is wanted.
  ContinueAt(closing.CommandIndex() + (alternative ? 0 : 1));
}

void Else::OnEnter() { ContinueAt(EndOfBranch(*this).CommandIndex()); }
