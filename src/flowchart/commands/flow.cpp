/*
 * Moves control between blocks and pauses within one. A waiting Call gives the other block a
 * callback and also watches for that callback being dropped, so it goes on however the other block
 * ends. Stopping the caller in the meantime stops the called block too.
 */
#include "flowchart/commands/flow.h"

#include "engine/data/describe.h"

REGISTER_TYPE(Call);
REGISTER_TYPE(Goto);
REGISTER_TYPE(Stop);
REGISTER_TYPE(Wait);
REGISTER_TYPE(Invoke);

namespace {

// A block that is stopped or restarted drops its callback unheard, and with it `run`.
Routine ContinueWhenDropped(std::weak_ptr<Action> run, Action continuation) {
  while (!run.expired()) co_await NextFrame();
  // If the callback was heard first, this second call finds the block past the Call and does
  // nothing.
  continuation();
}

}  // namespace

void Call::Describe(Type<Call>& type) {
  type.Field("block", &Call::block).Field("wait", &Call::wait).Shorthand("block");
}

void Call::OnEnter() {
  if (block && wait) {
    // Only the callback keeps `run` alive after this method returns, so its expiry shows that the
    // called block has let go of it.
    const auto run = std::make_shared<Action>(Continuation());
    block->Execute([run] { (*run)(); });
    // Execute may already have moved this block on or stopped it, which leaves nothing to watch
    // for.
    if (IsExecuting()) Start(ContinueWhenDropped(run, *run));
    return;
  }
  // Continues first, while this block is still waiting here: the block started next may stop or
  // restart this one.
  Continue();
  if (block) block->Execute();
}

void Call::OnStopExecuting() {
  if (block) block->Stop();
}

void Goto::Describe(Type<Goto>& type) { type.Field("block", &Goto::block).Shorthand("block"); }

void Goto::OnEnter() {
  // There is no Continue after a handover, because this block has been stopped by it.
  if (block)
    ParentBlock().HandOverTo(*block);
  else
    Continue();
}

void Stop::Describe(Type<Stop>& type) { type.Field("block", &Stop::block).Shorthand("block"); }

void Stop::OnEnter() {
  // With 6 commands this moves to index 6, one past the last, so the block has nothing left to
  // run.
  if (!block) return ContinueAt(static_cast<int>(ParentBlock().Commands().size()));
  block->Stop();
  Continue();
}

void Wait::Describe(Type<Wait>& type) { type.Field("seconds", &Wait::seconds).Shorthand("seconds"); }

Routine Wait::Pass() {
  co_await Seconds(seconds.Value());
  Continue();
}

void Invoke::Describe(Type<Invoke>& type) {
  type.Field("calls", &Invoke::calls);
  // The command's JSON is itself the set of calls, with no field name around it.
  type.Reads([](Invoke& invoke, const Json& json, Reader& reader) { reader.Read(json, invoke.calls); });
}

void Invoke::OnEnter() {
  calls.Raise();
  Continue();
}
