/*
 * Drives a small node tree with animators written as text, steps the frames and checks the pose
 * that comes out. Rig spawns the tree and keeps handles to it, and X() and Cues() read back where
 * the body stands and how many events arrived. The numbers rest on sixty frames a second, with the
 * first frame after a Play posed at time 0, so Frames(31) shows a state at half a second.
 */
#include "engine/animation/animator.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/render/sprite_view.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace {

// Stands on the animated root so that events have something to call: describing Count as an
// operation is what lets the text name it.
struct CueCounter : Component {
  static void Describe(Type<CueCounter>& type) { type.Operation("Count", &CueCounter::Count); }
  void Count() { ++total; }
  int total = 0;
};
REGISTER_TYPE(CueCounter);

// Named by `behaviours` in a state's text, it counts how often that state is left.
struct LeaveCounter : StateBehaviour {
  void OnLeave(Animator&) override { ++total; }
  int total = 0;
};
REGISTER_TYPE(LeaveCounter);

class AnimatorTest : public EngineTest {
 public:
  // Takes either the animator's text or the name of a provided record. Body starts away from the
  // defaults, at (5, 1) with scale 2, so that adding, multiplying and replacing give different
  // results and a restored pose can be told from a reset one.
  Animator& Rig(const std::string& animator) {
    root = Spawn(
        "{CueCounter: {}, children: {Body: {position: [5, 1], scale: 2, SpriteView: ui/pill}}, Animator: " +
        animator + "}");
    body = root->FindChild("Body");
    return *root->Get<Animator>();
  }
  float X() const { return body->LocalPosition().x; }
  int Cues() const { return root->Get<CueCounter>()->total; }

  // A handle tests false once its node is destroyed, which the event test relies on.
  Handle<Node> root, body;
};

TEST(CurveTest, PassesThroughItsKeysAndOvershootsOnlyWhenAsked) {
  // The value rises steeply from 0.1 to 5 within 0.2 and then stays level, a shape where a
  // careless smooth curve would dip before the rise or swing above 5. Outside its keys the curve
  // holds the end values.
  const Curve smooth{{0, 0}, {1, 0.1f}, {1.2f, 5}, {3, 5}};
  EXPECT_EQ(smooth.At(-1), 0);
  EXPECT_EQ(smooth.At(1), 0.1f);
  EXPECT_EQ(smooth.At(9), 5);
  for (float time = 0; time < 3; time += 0.01f) EXPECT_LE(smooth.At(time), smooth.At(time + 0.01f)) << time;
  EXPECT_GT(Eased(Ease::BackOut, 0.6f), 1);
  // No ease may jump: a step of 0.001 in time may move the value by 0.02 at most.
  for (Ease ease : {Ease::In, Ease::Out, Ease::BackIn, Ease::BackOut, Ease::Bounce, Ease::Elastic})
    for (float t = 0; t < 1; t += 0.001f)
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02) << EnumName(ease);
}

TEST_F(AnimatorTest, DrivesEachKindOfPropertyAndRestoresItAfterwards) {
  // `move` adds to the resting value, `stretch` multiplies it and `position` replaces it. There is
  // no Tail in this tree, and the parentheses let its track go without a complaint.
  Animator& animator = Rig(R"({states: {rest: {}, act: {next: rest, tracks: {
      Body.move.x: {0: 0, 1 Linear: 2}, Body.stretch.y: 1.5, Body.turn: 30, Body.position.y: 7, (Tail).turn: 1,
      Body.color: "#ff0000", Body.alpha: {ease: Linear, 0: 1, 1: 0}, Body.sprite: {0.2: ui/panel, 0.9: ui/well},
      Body.active: {0: true, 0.4: false}}}}})");
  const SpriteView& view = *body->Get<SpriteView>();
  animator.Play("Base Layer.act");
  // No length is given, so the last key, at 1, sets it.
  EXPECT_EQ(animator.StateLength(), 1);
  // At 0.5 s `move.x` is halfway to 2, so x is 5 + 1 = 6, and the y scale is 2 * 1.5 = 3.
  Frames(31);
  EXPECT_NEAR(X(), 6, 1e-4);
  EXPECT_EQ(body->LocalPosition().y, 7);
  EXPECT_EQ(body->LocalScale(), Vec3(2, 3, 2));
  EXPECT_NEAR(body->LocalEuler().z, 30, 1e-3);
  EXPECT_EQ(view.GetColor().g, 0);
  EXPECT_NEAR(view.GetColor().a, 0.5, 1e-4);
  EXPECT_EQ(view.sprite.Name(), "ui/panel");
  EXPECT_FALSE(body->IsActive());

  // Past one second `next` leads to `rest`, which has no tracks, so everything goes back to what
  // Body had at first.
  Wait(0.6);
  EXPECT_EQ(body->LocalPosition(), Vec3(5, 1, 0));
  EXPECT_EQ(body->LocalScale(), Vec3(2));
  EXPECT_EQ(view.GetColor(), Color{});
  EXPECT_EQ(view.sprite.Name(), "ui/pill");
  EXPECT_TRUE(body->IsActive());
  // Once restored, the properties are no longer written each frame, and a value set from outside
  // stays.
  body->SetLocalPosition(Vec3(9));
  Frames();
  EXPECT_EQ(body->LocalPosition(), Vec3(9));
}

TEST_F(AnimatorTest, FadesGroupsAndLabels) {
  Node& panel = Spawn(R"({UiRect: {}, CanvasGroup: {}, children: {Title: {UiRect: {}, Label: Hello}},
      Animator: {states: {dim: {tracks: {alpha: 0.25, Title.alpha: 0.5}}}}})");
  Frames();
  EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 0.25f);
  EXPECT_EQ(panel.GetInChildren<Label>()->GetColor(), TextBlock::kInk.WithAlpha(0.5f));
}

TEST_F(AnimatorTest, RestartsOnlyWhenAskedAndBlendsLayersAndFades) {
  Animator& animator = Rig(R"({
      states: {walk: {tracks: {Body.position.x: {0: 0, 1 Linear: 60}}}, sit: {fade: 1, tracks: {Body.position.x: 20}}},
      layers: {Top: {states: {none: {}, lean: {tracks: {Body.position.x: 100}}}}}})");
  // Asking for the state already playing must not restart it: ten steps at 60 a second's worth
  // give 10, where a restart each frame would give 0.
  for (int frame = 0; frame < 11; ++frame, Frames()) animator.Play(Animator::Hash("walk"));
  EXPECT_NEAR(X(), 10, 1e-3);
  animator.Replay("walk");
  Frames();
  EXPECT_EQ(X(), 0);
  Wait(2);
  animator.Play("sit");
  // Halfway through the one-second fade, x lies midway between the 60 where walk ended and the 20
  // of sit.
  Frames(31);
  EXPECT_NEAR(X(), 40, 1e-2);
  Wait(1);
  animator.Play("lean");
  // A quarter of the way from sit's 20 to lean's 100 is 40. The layers run side by side, so sit
  // goes on playing below.
  animator.SetWeight(1, 0.25f);
  Frames();
  EXPECT_EQ(X(), 40);
  EXPECT_TRUE(animator.IsPlaying("sit"));
}

TEST_F(AnimatorTest, TheLaterOfTwoTriggersIsShownAndTheEarlierNeverComesBack) {
  for (const std::string start : {"open", "shut"}) {
    for (const auto& [first, last] : {std::pair{"open", "shut"}, {"shut", "open"}}) {
      Animator& animator =
          Rig("{start: " + start + ", states: {open: {when: {shut: shut}}, shut: {when: {open: open}}}}");
      animator.Trigger(first);
      animator.Trigger(last);
      // Several frames are needed, because a leftover earlier trigger could lead back only after
      // the later one has been followed.
      for (int frame = 0; frame < 3; ++frame) {
        Frames();
        EXPECT_EQ(animator.StateName(), last) << "from " << start;
      }
    }
  }
}

TEST_F(AnimatorTest, FollowsFlagsNumbersAndAnyStateTransitions) {
  // The outer `when` applies from any state, the inner ones only from their own.
  Animator& animator = Rig(R"({when: {hit: hurt}, states: {idle: {when: {moving and pace > 1: run}},
      run: {when: {not moving: idle}}, hurt: {length: 0.5, next: idle}}})");
  const auto after = [&](double seconds) {
    Wait(seconds);
    return animator.StateName();
  };
  animator.SetFlag("moving", true);
  EXPECT_EQ(after(0.1), "idle");
  animator.SetNumber("pace", 2);
  EXPECT_EQ(after(0.1), "run");
  animator.Trigger("hit");
  EXPECT_EQ(after(0.4), "hurt");
  // After its 0.5 s hurt goes to idle, and as both conditions still hold, straight on to run.
  EXPECT_EQ(after(0.3), "run");
  animator.SetFlag("moving", false);
  EXPECT_EQ(after(0.1), "idle");
}

TEST_F(AnimatorTest, EventsComeOnceALapAndMayEndTheirNode) {
  Animator& animator = Rig(R"({states: {spin: {loop: true, length: 1, events: {0: Count, 0.5: Count}},
      puff: {tracks: {active: {0: true, 0.1: false}}, events: {0.1: Count}}, pop: {events: {0: [Destroy, Count]}}}})");
  Wait(2.2);
  // The events fall at 0, 0.5, 1, 1.5 and 2 s.
  EXPECT_EQ(Cues(), 5);
  animator.Play("puff");
  Wait(0.2);
  EXPECT_FALSE(root->IsActive());
  // The event at 0.1 still arrives though the track switches its node off at that same moment.
  EXPECT_EQ(Cues(), 6);
  root->SetActive(true);
  Frames(2);
  EXPECT_TRUE(root->IsActive());
  // Destroy comes before Count in one event, so the list goes on after its node was told to go.
  animator.Play("pop");
  Frames(2);
  EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, EachCopyHasBehavioursOfItsOwnThatHearOfEndsAndInterruptions) {
  Provide(
      "Moves",
      "{record: Animations, states: {idle: {}, open: {length: 1, next: idle, behaviours: LeaveCounter}}}");
  Animator& animator = Rig("Moves");
  const Animator& copy = Instantiate(animator);
  // Both animators use the one record Moves, yet each has its own counter. The first exit comes
  // from the state running out, the second from another Play, and the copy's count stays 0.
  const LeaveCounter& counter = *animator.Behaviours<LeaveCounter>().at(0);
  animator.Play("open");
  Wait(1.1);
  EXPECT_EQ(counter.total, 1);
  animator.Play("open");
  Frames();
  animator.Play("idle");
  Frames();
  EXPECT_EQ(counter.total, 2);
  EXPECT_EQ(copy.Behaviours<LeaveCounter>().at(0)->total, 0);
}

TEST_F(AnimatorTest, FreezesWhenDisabledAndStartsAfreshUnlessItKeepsItsState) {
  Animator& animator =
      Rig("{unscaled: true, states: {idle: {}, go: {tracks: {Body.position.x: {0: 0, 1 Linear: 60}}}}}");
  FrameTime::SetScale(0);
  animator.Play("go");
  Frames(11);
  animator.SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(X(), 10, 1e-3);
  animator.SetEnabled(true);
  for (bool keep : {true, false}) {
    animator.keepState = keep;
    root->SetActive(false);
    animator.Replay("go");
    Frames(5);
    root->SetActive(true);
    Frames();
    // Replay on an inactive node has no effect in either case. With the state kept, x goes on from
    // 10 to 11; without it, the animator is back in idle and Body at its resting 5.
    EXPECT_NEAR(X(), keep ? 11 : 5, 1e-3);
  }
}

TEST_F(AnimatorTest, APlayAtTheEndOfAFrameIsPosedInThatFrame) {
  Animator& animator = Rig("{states: {idle: {}, go: {tracks: {Body.position.x: 42}}}}");
  // The animator is passed as a parameter, not captured: a coroutine keeps its parameters, while
  // captures would vanish with the temporary lambda.
  animator.Start([](Animator& late) -> Routine {
    co_await EndOfFrame();
    late.Play("go");
  }(animator));
  Frames();
  EXPECT_EQ(X(), 42);
}

TEST_F(AnimatorTest, NamesWhatIsUnknown) {
  for (const char* text : {"node \"Bdy\"; did you mean \"Body\"", "property \"colr\"", "state \"idel\"",
                           "operation \"Cuont\"", "ease \"Backout\"", "state field \"lop\""})
    ExpectError(text);
  // One animator holds all six mistakes, so each must be reported without hiding the others.
  Rig(R"({states: {idle: {lop: true, next: idel, events: {0: Cuont},
      tracks: {Bdy.turn: 1, Body.colr: 1, scale: {1 Backout: 1}}}}})");
  Frames(2);
}

}  // namespace
