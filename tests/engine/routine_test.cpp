/*
 * Steps coroutines and events frame by frame through a small component whose methods append
 * letters to one string, so the order of what ran can be read from that string. The event cases
 * add and remove listeners, and destroy the event, from inside a raise.
 */
#include "engine/core/event.h"
#include "engine/core/frame_time.h"
#include "support/engine_test.h"

namespace {

struct Runner : Component {
  Routine NoteAfter(RoutineWait wait, char mark) {
    co_await wait;
    trail += mark;
  }
  Routine Nest(int count) {
    // Nest(0) finishes without waiting, so a high count resumes this loop that often in one go;
    // resuming by plain recursion would use up the stack.
    for (int i = 0; i < count; ++i) co_await Nest(0);
    if (count > 0) co_await NoteAfter(NextFrame(), 'n');
  }
  Routine Follow(RoutineHandle other) {
    co_await other;
    trail += 'f';
  }
  Routine Call(Action action) {
    // Waiting first lets the caller store the handle that Start returns before the action uses it.
    co_await NextFrame();
    action();
    trail += '1';
    co_await NoteAfter(NextFrame(), '2');
  }
  void Mark() { trail += 'm'; }
  int Double(int value) { return value * 2; }

  std::string trail;
};

struct RoutineTest : EngineTest {
  Runner& runner = Node::Create("Runner").Add<Runner>();
};

TEST_F(RoutineTest, WaitsEndInTheirPhaseAndInStartOrder) {
  runner.Start(runner.NoteAfter(EndOfFrame(), 'e'));
  const RoutineHandle second = runner.Start(runner.NoteAfter(Seconds(1), 's'));
  runner.Start(runner.Follow(second));
  runner.Start(runner.NoteAfter(Seconds(0), 'a'));
  runner.Start(runner.Nest(200'000));
  runner.Start(runner.NoteAfter(FixedStep(), 'x'));
  runner.After(0, {&runner, &Runner::Mark});
  EXPECT_EQ(runner.trail, "");
  Frames();
  // The end-of-frame mark comes last although it was started first; the other three keep their
  // start order.
  EXPECT_EQ(runner.trail, "anme");
  Frames(58);
  EXPECT_TRUE(second);
  Frames();
  EXPECT_EQ(runner.trail, "anmexsf");
}

TEST_F(RoutineTest, OnlyRealWaitsGoOnAtTimeScaleZero) {
  FrameTime::SetScale(0);
  runner.Start(runner.NoteAfter(Seconds(0.1), 's'));
  runner.Start(runner.NoteAfter(RealSeconds(0.1), 'r'));
  Wait(1);
  EXPECT_EQ(runner.trail, "r");
}

TEST_F(RoutineTest, ARoutineStoppedFromInsideRunsToItsNextWait) {
  RoutineHandle handle;
  const Action stops[] = {[&] { handle.Stop(); }, [&] { runner.StopAllRoutines(); },
                          [&] {
                            // Turning the node off ends its routines and refuses new ones. Turning
                            // it on again revives nothing, so no 2 follows.
                            runner.GetNode().SetActive(false);
                            EXPECT_FALSE(runner.Start(runner.NoteAfter(NextFrame(), '!')));
                            runner.GetNode().SetActive(true);
                          }};
  for (const Action& stop : stops) {
    handle = runner.Start(runner.Call(stop));
    Frames(3);
    EXPECT_EQ(std::exchange(runner.trail, ""), "1");
  }
  runner.Start(runner.Call([&] { runner.GetNode().Destroy(); }));
  Frames(3);
}

TEST_F(RoutineTest, AFaultEndsOnlyItsOwnRoutine) {
  ExpectError("In a routine of Runner on Runner: oops");
  runner.Start(runner.Call([] { throw std::runtime_error("oops"); }));
  // An empty Action can be called and does nothing, so this routine reaches both of its marks.
  runner.Start(runner.Call({}));
  Frames(2);
  EXPECT_EQ(runner.trail, "12");
}

TEST_F(RoutineTest, AnEventMayChangeWhileItIsRaised) {
  Runner& other = Node::Create("Other").Add<Runner>();
  auto event = std::make_unique<Event<int>>();
  event->Add([&] {
    event->Remove(&other, &Runner::Mark);
    event->Add(&runner, &Runner::Mark);
  });
  event->Add(&other, &Runner::Mark);
  event->Add(&runner, [&](int value) { runner.trail += std::to_string(value); });
  // The listener removed during the raise is not called, and the one added has to wait for the
  // next raise.
  event->Raise(7);
  EXPECT_EQ(runner.trail + other.trail, "7");

  event->Add([&] { event.reset(); });
  event->Raise(8);
  EXPECT_EQ(runner.trail, "78m");
}

TEST_F(RoutineTest, ResultsChainAndSubscriptionsEndWithTheirOwner) {
  Runner& other = Node::Create("Other").Add<Runner>();
  EventOf<int(int)> event;
  event.Add(&runner, &Runner::Double);
  event.Add(&other, &Runner::Double);
  event.Add([](int value) { return value + 1; });
  other.Destroy();
  int value = 5;
  // 5 doubles to 10 and gains 1; the destroyed owner's Double would have made it 21.
  event.ForEach([&](const auto& listener) { value = listener(value); });
  EXPECT_EQ(value, 11);
}

}  // namespace
