/*
 * Runs bodies and colliders through the frame loop and checks their motion and the contacts that
 * components hear of. A Feeler notes begins, ends and bumps by the name of the other collider's
 * node, and reading its notes clears them. Changes to nodes are made between frames and reach the
 * physics in a later fixed step, so the tests run a few frames before they look.
 */
#include "engine/physics/physics.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_handler.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Feeler : Component, ContactHandler {
  void OnOverlapBegin(Collider& other) override {
    heard.push_back("begin " + other.GetNode().Name());
    // Called after the note is made, so the begin is on record even if the callback removes the
    // node.
    onBegin(other);
  }
  void OnOverlapStay(Collider&) override { ++stays; }
  void OnOverlapEnd(Collider& other) override { heard.push_back("end " + other.GetNode().Name()); }
  void OnBump(Collider& other) override { heard.push_back("bump " + other.GetNode().Name()); }
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  int stays = 0;
  Callback<void(Collider&)> onBegin;
};

struct PhysicsTest : EngineTest {
  // Two frames always hold a fixed step.
  void Step() { Frames(2); }
};

TEST_F(PhysicsTest, ForcesLastOneStepAndWeighAgainstTheMass) {
  Body& body = *Spawn("{Body: {mass: 0.2, gravityScale: 0}, CircleCollider: {radius: 3}}").Get<Body>();
  body.Push({0, 7});
  Wait(1);
  // The push acts for a single step of 0.02 seconds: 7 / 0.2 * 0.02 = 0.7. If it lasted, the speed
  // would be about 50 times that after a second.
  EXPECT_NEAR(body.velocity.y, 7 / 0.2 * 0.02, 1e-4);
  body.Kick({1, 0});
  body.gravityScale = 2;
  Wait(1);
  // A kick changes the speed at once by 1 / 0.2 = 5.
  EXPECT_NEAR(body.velocity.x, 5, 1e-4);
  // The tolerance is about one step of this gravity, 2 * 9.81 * 0.02 = 0.39.
  EXPECT_NEAR(body.velocity.y, 0.7 - 2 * 9.81, 0.4);

  FrameTime::SetScale(0);
  const Vec3 position = body.GetNode().Position();
  Wait(1);
  EXPECT_EQ(body.GetNode().Position(), position);
}

TEST_F(PhysicsTest, MotionIsEvenInEveryFrameAndFollowsTheNode) {
  Node& parent = Spawn("{position: [3, 1, 0], scale: [-2, 2, 1]}");
  Node& ball =
      Spawn("{position: [0, 0, 4], Body: {gravityScale: 0, velocity: [0, 6]}, BoxCollider:}", &parent);
  Step();
  for (int frame = 0; frame < 20; ++frame) {
    const float height = ball.Position().y;
    ball.SetPosition({frame, height, 4});
    Frames();
    // A speed of 6 makes 0.1 in each frame of 1/60 second, although fixed steps come only 50 times
    // a second. The x set by hand must be kept without disturbing the climb, and the parent's
    // mirrored scale must not change the speed.
    EXPECT_LT(glm::distance(ball.Position(), Vec3(frame, height + 0.1f, 4)), 1e-3) << frame;
  }
}

TEST_F(PhysicsTest, ABodyLandsOnItsChildColliderAndBothSidesHearOnce) {
  Node& floor = Spawn("{name: floor, scale: [-10, 1, 1], BoxCollider:}");
  Node& crab = Spawn("{position: [0, 4, 0], Body:, children: {feet: {position: [0, -1, 0], BoxCollider:}}}");
  Feeler &floorSide = floor.Add<Feeler>(), &crabSide = crab.Add<Feeler>();
  Wait(2);
  // The floor's top is at 0.5 and the feet are one unit high, so their centre rests at 1 and the
  // crab, one above it, at 2.
  EXPECT_NEAR(crab.Position().y, 2, 0.03);
  // The floor hears the node that holds the collider, while the crab hears bumps of its child's
  // collider. Lying still for the rest of the time adds no more bumps.
  EXPECT_THAT(floorSide.Heard(), ElementsAre("bump feet"));
  EXPECT_THAT(crabSide.Heard(), ElementsAre("bump floor"));

  Node& ball = Spawn("{position: [3, 3, 0], Body: {bounciness: 0.8}, CircleCollider:}");
  Wait(0.8);
  EXPECT_GT(ball.Get<Body>()->velocity.y, 2);
  floor.Destroy();
  ball.Destroy();
  Wait(1);
  // A free fall of one second covers about 4.9 units, so the crab must start falling soon after
  // the floor is gone.
  EXPECT_LT(crab.Position().y, -2);
}

TEST_F(PhysicsTest, TriggersFollowAnyParentPose) {
  // Each point is where the net, at x = 2 under the parent, ends up in the world. With scale 3 its
  // centre is at 6 and its edge at 7.5, so 7.2 is still inside.
  const std::pair<const char*, Vec2> kCases[] = {{"{scale: [3, 3, 1]}", {7.2f, 0}},
                                                 {"{scale: [-1, 1, 1]}", {-2, 0}},
                                                 {"{rotation: [0, 0, 90]}", {0, 2}},
                                                 {"{rotation: [0, 180, 0]}", {-2, 0}}};
  for (const auto& [pose, reach] : kCases) {
    SCOPED_TRACE(pose);
    Node& parent = Spawn(pose);
    const Vec3 scale = parent.LocalScale();
    // At scale zero the net covers nothing, so it must hear nothing until the scale is restored
    // below.
    parent.SetLocalScale(Vec3(0));
    Feeler& net = Spawn("{position: [2, 0, 0], BoxCollider: {isTrigger: true}}", &parent).Add<Feeler>();
    Node& food = Spawn("{name: food, CircleCollider: {radius: 0.1}}");
    Step();
    // The depth of 5 must make no difference, since contacts are found in x and y only.
    food.SetPosition(Vec3(reach, 5));
    Step();
    EXPECT_THAT(net.Heard(), IsEmpty());
    parent.SetLocalScale(scale);
    Frames(4);
    EXPECT_THAT(Physics::CollidersAt(reach), testing::SizeIs(2));
    food.SetPosition({50, 50, 0});
    Step();
    EXPECT_THAT(net.Heard(), ElementsAre("begin food", "end food"));
    EXPECT_GT(net.stays, 0);
    parent.Destroy();
    food.Destroy();
  }
}

TEST_F(PhysicsTest, AFastMoverMeetsWhatItPassesInOrder) {
  Spawn("{name: high, position: [0, 5, 0], CircleCollider: {radius: 0.1}}");
  Spawn("{name: low, position: [0, 2, 0], BoxCollider: {size: [1, 0.02]}}");
  // The centres pass 0.4 apart while the radii add up to 0.2, so the tip goes by without touching.
  Spawn("{name: aside, position: [0.4, 3, 0], CircleCollider: {radius: 0.1}}");
  Node& tip = Spawn("{CircleCollider: {radius: 0.1, isTrigger: true}}");
  Feeler& feeler = tip.Add<Feeler>();
  Step();
  tip.SetPosition({0, 7, 0});
  Frames(4);
  // One move from y = 0 to 7 must touch both, even the box only 0.02 high, in order along the path
  // and not in order of creation.
  EXPECT_THAT(feeler.Heard(), ElementsAre("begin low", "begin high", "end low", "end high"));

  tip.SetPosition(Vec3(0));
  // Makes the return a jump, so the tip does not touch everything again on its way back.
  Physics::ForgetMotion(tip);
  Step();
  EXPECT_THAT(feeler.Heard(), IsEmpty());
}

TEST_F(PhysicsTest, AHandlerMayRemoveWhatItTouches) {
  const std::function<void(Node&)> kRemovals[] = {
      [](Node& node) { node.SetActive(false); }, [](Node& node) { node.Destroy(); },
      [&](Node& node) { node.SetParent(&Spawn("{active: false}")); }};
  for (const auto& remove : kRemovals) {
    Feeler& food = Spawn("{name: food, Body:, CircleCollider:}").Add<Feeler>();
    food.onBegin = [&] { remove(food.GetNode()); };
    // The two triggers lie to the left and right of the food and both overlap it. Once the first
    // one's begin has removed the food, the second must hear nothing of it.
    Feeler& first = Spawn("{BoxCollider: {isTrigger: true, offset: [-0.7, 0]}}").Add<Feeler>();
    Feeler& second = Spawn("{BoxCollider: {isTrigger: true, offset: [0.7, 0]}}").Add<Feeler>();
    Frames(4);
    EXPECT_THAT(first.Heard(), testing::Contains("begin food"));
    EXPECT_THAT(second.Heard(), IsEmpty());
    first.GetNode().Destroy();
    second.GetNode().Destroy();
  }
}

TEST_F(PhysicsTest, APooledObjectComesBackAsAStranger) {
  Feeler& border = Spawn("{BoxCollider: {isTrigger: true}}").Add<Feeler>();
  Node& shell = Spawn("{name: shell, position: [-5, 0, 0], CircleCollider:}");
  // The first round takes the shell from -5 to 5, across the border, and switching it off and on
  // makes that a jump without contact. The second puts it inside for a begin. The third leaves it
  // there, yet the switch must give an end and a new begin.
  for (float x : {5, 0, 0}) {
    Step();
    shell.SetActive(false);
    shell.SetActive(true);
    shell.SetPosition({x, 0, 0});
  }
  Step();
  EXPECT_THAT(border.Heard(), ElementsAre("begin shell", "end shell", "begin shell"));
}

}  // namespace
