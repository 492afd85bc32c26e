/*
 * Pins down the easing tables, the tween manager and the motions built for nodes. Easing tests
 * call the functions directly. The others advance virtual frames and compare values, positions and
 * the order in which callbacks left their notes. Many durations are overrun slightly, as in 1.1
 * seconds for a tween of 1, so that the end has surely been reached.
 */
#include <fmt/format.h>
#include "engine/animation/curve.h"

#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "support/engine_test.h"
#include "utility/tween/easing_curves.h"
#include "utility/tween/motion.h"
#include "utility/tween/tween_manager.h"

using namespace Vadu_Framework;
using testing::ElementsAre;

namespace {

using List = EasingCurves::List;
using StopAction = Tween::StopAction;

TEST(Easing, EachFamilyHasItsShapeInBothTables) {
  using Type = Easings::Type;
  using Mode = Easings::Mode;
  const struct {
    Type type;
    std::string name;
    // In most families the first half of InOut is In at double speed and half height: Quad gives
    // 0.25 * 0.25 = 0.0625, and half of that at an eighth. Back differs, so both numbers are
    // listed.
    float inAtQuarter, inOutAtEighth;
  } families[] = {{Type::Quad, "Quad", 0.0625f, 0.03125f},
                  {Type::Cubic, "Cubic", 0.015625f, 0.0078125f},
                  {Type::Quart, "Quart", 0.00390625f, 0.001953125f},
                  {Type::Quint, "Quint", 0.000976563f, 0.000488281f},
                  {Type::Sine, "Sine", 0.0761205f, 0.0380602f},
                  {Type::Expo, "Expo", 0.00552427f, 0.00276214f},
                  {Type::Circ, "Circ", 0.0317542f, 0.0158771f},
                  {Type::Bounce, "Bounce", 0.0273438f, 0.0136719f},
                  {Type::Back, "Back", -0.0641366f, -0.0530057f},
                  {Type::Elastic, "Elastic", -0.00552427f, -0.00276214f}};
  for (const auto& family : families) {
    SCOPED_TRACE(family.name);
    const auto ease = [&](Mode mode, const std::string& prefix, float t) {
      const float value = Easings::GetValue(mode, family.type, t);
      // The two tables must agree exactly, not just nearly; the list entry is found by joining
      // prefix and family, such as "EaseInQuad".
      EXPECT_EQ(value, EasingCurves::GetEaseValue(ParseEnum<List>(prefix + family.name).value(), t));
      return value;
    };
    EXPECT_NEAR(ease(Mode::In, "EaseIn", 0.25f), family.inAtQuarter, 1e-6);
    EXPECT_NEAR(ease(Mode::InOut, "EaseInOut", 0.125f), family.inOutAtEighth, 1e-6);
    // Out is In turned about the centre, and InOut is its own mirror image, so the remaining
    // values need no table.
    for (float t : {0.f, 0.05f, 0.2f, 0.45f, 0.7f, 1.f}) {
      EXPECT_NEAR(ease(Mode::Out, "EaseOut", 1 - t), 1 - ease(Mode::In, "EaseIn", t), 1e-5);
      EXPECT_NEAR(ease(Mode::InOut, "EaseInOut", 1 - t), 1 - ease(Mode::InOut, "EaseInOut", t), 1e-5);
    }
  }
}

// Linear clamps its input while Clerp does not, and EaseOutExpo stops 1/1024 short of 1. The casts
// from plain numbers fix the enum values, so reordering an enum would break data stored with them.
// List number 34 has no curve and yields 0.
TEST(Easing, OddCurvesAndStoredNumbers) {
  EXPECT_EQ(EasingCurves::GetEaseValue(List::Linear, 1.5f), 1);
  EXPECT_EQ(EasingCurves::GetEaseValue(List::Clerp, 1.5f), 1.5f);
  EXPECT_EQ(EasingCurves::GetEaseValue(List::Quadratic, 1), 0);
  EXPECT_NEAR(EasingCurves::GetEaseValue(List::Spring, 0.5f), 1.05101f, 1e-4);
  EXPECT_EQ(EasingCurves::GetEaseValue(List::EaseOutExpo, 1), 1 - 1 / 1024.f);
  EXPECT_NEAR(Easings::ComputePunch(2, 0.075f), 1.18921f, 1e-4);
  EXPECT_EQ(EasingCurves::GetEaseFunc(List(33)), EasingCurves::EaseInOutElastic);
  EXPECT_EQ(EasingCurves::GetEaseValue(List(34), 0.5f), 0);
  EXPECT_EQ(EasingCurves::GetEaseFunc(List(-1)), nullptr);
  EXPECT_EQ(Easings::GetValue(Easings::All(16388), 0.5f), 0.25f);
  EXPECT_EQ(int(Easings::Type::Everything), 16772096);
  EXPECT_EQ(Easings::GetValue(Easings::Mode::Basic, Easings::Type::Quad, 0.5f), -1);
}

class Tweens : public EngineTest {
 protected:
  // Gives a callback that appends its text to `calls`, so tests can check both which callbacks ran
  // and in what order.
  Action Note(std::string text) {
    return [this, text = std::move(text)] { calls.push_back(text); };
  }

  Node& node = Node::Create("Thing");
  std::vector<std::string> calls;
};

TEST_F(Tweens, EachWayOfStoppingCallsBackAsItSaysAndOnlyOnce) {
  const struct {
    StopAction action;
    float value;
    std::vector<std::string> calls;
  } cases[] = {{StopAction::CompleteInterpolationAndCallFinish, 20, {"step", "step", "end"}},
               {StopAction::CallFinish, 15, {"step", "end"}},
               {StopAction::DoNothing, 15, {"step"}}};
  for (const auto& expected : cases) {
    calls.clear();
    const auto tween =
        TweenManager::Create({"key", 10, 20, 2}, Easings::All::Linear, Note("step"), Note("end"));
    // The value is 0, not the start value 10, until the first update.
    EXPECT_EQ(tween->Value(), 0);
    // Half of 2 seconds gives 15. Completing then adds a second step at 20, while the other two
    // actions leave the value at 15.
    tween->Update(1);
    tween->Stop(expected.action);
    // A tween that has stopped ignores further stops, so nothing more is noted.
    tween->Stop(StopAction::CompleteInterpolationAndCallFinish);
    Frames();
    EXPECT_EQ(tween->Value(), expected.value);
    EXPECT_EQ(calls, expected.calls);
  }
}

TEST_F(Tweens, EndWhereTheirCurveEnds) {
  const auto tween = TweenManager::Create({"key", 10, 20, 1}, Curve{{0, 0}, {1, 1.5f}}, nullptr);
  Wait(1.1);
  // The curve ends at 1.5, so the result is 10 + 1.5 * 10, past the target of 20.
  EXPECT_EQ(tween->Value(), 25);
}

TEST_F(Tweens, AreKeyedByOwnerAndId) {
  Node& other = Node::Create("Other");
  TweenManager::Delay(node, "Wait", 1, false, Note("replaced"));
  // Same owner and id, so this drops the delay before it without calling it back. The other node's
  // "Wait" is untouched.
  const auto mine = TweenManager::Delay(node, "Wait", 1, false, Note("mine"));
  const auto theirs = TweenManager::Delay(other, "Wait", 1, false, Note("theirs"));
  TweenManager::PauseTween(node);
  Wait(0.5);
  // Resuming by id reaches every owner. Only `node` was paused, for 0.5 seconds, hence 0.25
  // against 0.75 below.
  TweenManager::ResumeTween("Wait");
  Wait(0.25);
  EXPECT_NEAR(mine->Time(), 0.25, 1e-4);
  EXPECT_NEAR(theirs->Time(), 0.75, 1e-4);
  TweenManager::StopTween("Wait", StopAction::CallFinish);
  EXPECT_THAT(calls, ElementsAre("mine", "theirs"));
}

TEST_F(Tweens, DelaysChooseTheirClockAndOutliveTheirOwner) {
  // With scaled time at a standstill, only the delay that asked for real time can run out.
  FrameTime::SetScale(0);
  TweenManager::Delay(node, "Scaled", 0.5f, false, Note("scaled"));
  TweenManager::Delay(node, "Real", 0.5f, true, Note("real"));
  node.Destroy();
  Wait(1);
  EXPECT_THAT(calls, ElementsAre("real"));
  // A second manager must not make time pass twice.
  Node::Create("Spare").Add<TweenManager>();
  FrameTime::SetScale(1);
  // Were time counted twice, 0.9 seconds would have passed here and the delay of 0.5 would have
  // fired.
  Wait(0.45);
  EXPECT_THAT(calls, ElementsAre("real"));
  Wait(0.1);
  EXPECT_THAT(calls, ElementsAre("real", "scaled"));
}

TEST_F(Tweens, CallbacksMayReplaceTheirOwnTweenOrFail) {
  // An exception in a callback is logged as an error and does not keep other tweens from running.
  ExpectError("broken");
  TweenManager::Delay(node, "Bad", 0, false, [] { throw std::runtime_error("broken"); });
  // A negative duration ends on the next frame with progress 1. Tweens created inside the
  // callback, even under the same id, wait for the frame after that.
  TweenManager::Delay(node, "Again", -1, false, [&](Tween& tween) {
    TweenManager::Delay(node, "Again", 0, false, Note("second"));
    TweenManager::Delay(node, "New", 0, false, Note("new"));
    calls.push_back(fmt::format("first {}", tween.Progress()));
  });
  Frames();
  EXPECT_THAT(calls, ElementsAre("first 1"));
  Frames();
  EXPECT_THAT(calls, ElementsAre("first 1", "second", "new"));
}

TEST_F(Tweens, MotionsOfDifferentKindsRunTogetherAndEndExactly) {
  Node& child = Node::Create("Child", &node);
  node.SetPosition({1, 0, 0});
  Color tint;
  Motion::MoveTo(child, {9, 9, 9}, 0.5f, {.then = Note("replaced")});
  // Replaces the first move, whose callback is never run. The target is in world space: with the
  // parent at x 1, it becomes local (4, 2, 0).
  Motion::MoveTo(child, {5, 2, 0}, 1, {.then = Note("moved")});
  Motion::ScaleFrom(child, Vec3(0), 1);
  Motion::Value(child, Color{}, Color{1, 1, 1, 0}, 1, [&](Color color) { tint = color; });
  // ScaleFrom applies its start value at once, before any frame.
  EXPECT_EQ(child.LocalScale(), Vec3(0));
  Wait(0.1);
  // The default ease is already half way after a tenth of the time.
  EXPECT_NEAR(tint.a, 0.5f, 1e-4);
  Wait(1);
  EXPECT_EQ(child.LocalPosition(), Vec3(4, 2, 0));
  EXPECT_EQ(child.LocalScale(), Vec3(1));
  EXPECT_EQ(tint.a, 0);
  EXPECT_THAT(calls, ElementsAre("moved"));

  Motion::MoveBy(child, {0, 1, 0}, 1);
  // MoveBy adds its offset to wherever the node is, so moving the node to 10 meanwhile makes it
  // end at 11.
  child.SetPosition({0, 10, 0});
  Wait(1.1);
  EXPECT_NEAR(child.Position().y, 11, 1e-4);
}

TEST_F(Tweens, EverySpinGoesTheLongWayRound) {
  // The target is -1050 degrees. The first spin starts at 0; the second starts at 30, the same
  // angle as -1050, and so turns by the full -1080.
  for (float expectedTurn : {30.f - 1080, -1080.f}) {
    Motion::RotateTo(node, 30.f - 1080, 1, {.ease = Motion::Ease::Linear});
    float turned = 0;
    for (int i = 0; i < 65; ++i) {
      const float before = node.LocalEuler().z;
      Frames();
      // The remainder undoes the jump where angles wrap. A frame turns about 18 degrees, far below
      // the 180 at which this would become ambiguous.
      turned += std::remainder(node.LocalEuler().z - before, 360.f);
    }
    EXPECT_NEAR(turned, expectedTurn, 0.05);
  }
}

TEST_F(Tweens, APathCurvesFromTheNodeThroughItsPoints) {
  Motion::MoveAlongLocal(node, {{1, 4, 0}, {2, 0, 0}}, 1, {.ease = Motion::Ease::Linear});
  Wait(0.25);
  // A straight line would pass through (0.5, 2, 0) here; the curve bulges above it. Each of the
  // two stretches takes half of the time.
  EXPECT_LT(glm::distance(node.Position(), Vec3(0.5f, 2.5f, 0)), 1e-3);
  Wait(0.25);
  EXPECT_LT(glm::distance(node.Position(), Vec3(1, 4, 0)), 1e-3);
  Wait(0.6);
  EXPECT_EQ(node.Position(), Vec3(2, 0, 0));
}

TEST_F(Tweens, AShakeAlwaysComesBackToRest) {
  const Vec3 rest{3, 4, -10};
  node.SetPosition(rest);
  for (bool cutShort : {false, true}) {
    // Each shake begins while the one before still displaces the node, so it must not take that
    // displaced position for the rest position.
    for (int overlap = 0; overlap < 3; ++overlap) {
      Motion::Shake(node, {1, 1, 0}, 0.5f);
      Frames(5);
      EXPECT_NE(node.Position(), rest);
    }
    const Vec3 beforePause = node.Position();
    FrameTime::SetScale(0);
    Frames(2);
    // At scale 0 the shake freezes where it is instead of returning to rest.
    EXPECT_EQ(node.Position(), beforePause);
    FrameTime::SetScale(1);
    cutShort ? Motion::Stop(node) : Wait(0.5);
    EXPECT_EQ(node.Position(), rest);
  }
}

TEST_F(Tweens, StoppedOrOrphanedMotionsCallNothing) {
  Motion::MoveToLocal(node, {1, 0, 0}, 1, {.name = "Extend", .then = Note("moved")});
  Motion::ScaleTo(node, Vec3(2), 1, {.then = Note("scaled")});
  Motion::Stop(node, "Extend");
  Wait(1.1);
  EXPECT_EQ(node.Position(), Vec3(0));

  Motion::ScaleTo(node, Vec3(3), 1, {.then = Note("stopped")});
  TweenManager::Delay(node, "Timer", 0.5f, false, Note("timer"));
  // Stops every motion of the node but not the manager's delay, so "timer" is still noted.
  Motion::Stop(node);
  Wait(1.1);
  // Even a duration of 0 waits for a frame. The node is destroyed before that, and unlike a delay,
  // a motion ends silently with its node.
  Motion::MoveTo(node, {1, 0, 0}, 0, {.then = Note("orphan")});
  node.Destroy();
  Frames(3);
  EXPECT_THAT(calls, ElementsAre("scaled", "timer"));
}

}  // namespace
