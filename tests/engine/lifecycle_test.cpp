/*
 * Checks which steps components and scenes get and in what order, as nodes are activated,
 * destroyed, paused and loaded. A Witness writes its steps into a list belonging to the run, which
 * outlasts the nodes, and Taken() returns that list and empties it. Each expectation therefore
 * covers just the steps since the previous call, and some calls only discard the steps of the
 * setup.
 */
#include "engine/core/application.h"
#include "engine/core/frame_time.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

Steps Taken() { return std::exchange(RunState<Steps>(), {}); }

struct Witness : Component {
  void Note(const char* step) { RunState<Steps>().push_back(GetNode().Name() + " " + step); }
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
};
REGISTER_TYPE(Witness);

class Ticker : public Component {
 public:
  Action tick;
  int updates = 0, fixedSteps = 0;

 private:
  void OnUpdate() override {
    // Counted before the call, so an update whose tick throws is counted too.
    ++updates;
    tick();
  }
  void OnFixedStep() override { ++fixedSteps; }
};
REGISTER_TYPE(Ticker);

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, StepsFollowTheActiveFlags) {
  Node& a = Spawn("{name: a, Witness:, children: {b: {Witness:}, c: {active: false, Witness:}}}");
  // The whole tree wakes before anything is enabled, and the inactive c does not even wake.
  EXPECT_THAT(Taken(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
  Frames(2);
  EXPECT_THAT(Taken(), ElementsAre("a first", "b first"));

  a.SetActive(false);
  // The flag alone brings c no steps, because its parent is inactive. It wakes once a is active
  // again, and only c gets a first frame, since a and b have had theirs.
  a.Child(1).SetActive(true);
  EXPECT_THAT(Taken(), ElementsAre("a disable", "b disable"));
  EXPECT_EQ(World::FindByName("c"), nullptr);
  a.SetActive(true);
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("c wake", "a enable", "b enable", "c enable", "c first"));
}

TEST_F(LifecycleTest, DestroyActsAtOnceButFreesAfterTheFrame) {
  Node& a = Spawn("{name: a, children: {b: {Witness:}, c:}}");
  const Handle<Witness> witness = a.GetInChildren<Witness>();
  Taken();
  // The list of children shrinks while this loop walks it, and both children must still be
  // reached.
  for (Node* child : a.Children()) child->Destroy();
  // A second Destroy on the same node must add no steps. The handle already tests false but can be
  // followed until the frame ends, after which using it throws.
  witness->GetNode().Destroy();
  EXPECT_THAT(Taken(), ElementsAre("b disable", "b destroy"));
  EXPECT_EQ(a.ChildCount(), 0);
  EXPECT_FALSE(witness);
  Frames();
  EXPECT_THROW(witness->IsAwake(), std::logic_error);
}

TEST_F(LifecycleTest, AFaultOrARemovalInOneUpdateLeavesTheOthersRunning) {
  auto tickers = Spawn("{name: a, Ticker#1:, Ticker#2:, Ticker#3:}").GetAll<Ticker>();
  // In the first frame this destroys the second ticker. In the second frame the same handle is
  // stale and throws, and the third ticker must still get both of its updates.
  tickers[0]->tick = [&, second = Handle<Ticker>(tickers[1])] { second->Destroy(); };
  Frames(2);
  ExpectError("In the update of Ticker on a: A handle was used after");
  EXPECT_EQ(tickers[2]->updates, 2);
}

TEST_F(LifecycleTest, TheTimeScaleStopsFixedStepsButNotUpdates) {
  Ticker& ticker = Node::Create("a").Add<Ticker>();
  Wait(1);
  // Fixed steps are 0.02 seconds apart, 50 a second, while updates follow the 60 frames a second,
  // which makes 120 over the two waits.
  EXPECT_EQ(ticker.fixedSteps, 50);
  FrameTime::SetScale(0);
  Wait(1);
  EXPECT_EQ(ticker.fixedSteps, 50);
  EXPECT_EQ(ticker.updates, 120);
  Notice(InputEvent::Kind::Pause);
  EXPECT_EQ(ticker.updates, 120);
}

TEST_F(LifecycleTest, LeavingComesAfterTheComponentsHaveHeard) {
  Spawn("{name: a, Witness:}");
  Taken();
  Steps heard;
  // Takes the list at the moment of leaving, so it would stay empty if this listener ran before
  // the components heard of it.
  Application::OnLeaving().Add([&] { heard = Taken(); });
  Notice(InputEvent::Kind::Pause);
  EXPECT_THAT(heard, ElementsAre("a pause"));
  Restart();
  EXPECT_THAT(heard, ElementsAre("a quit"));
}

TEST_F(LifecycleTest, ScenesLoadLaterCanBeHeldAndReplaceAllButTheKept) {
  Provide("Scenes/Order", "{record: SceneOrder, scenes: [One, Two]}");
  Provide("Scenes/One", "children: {kept:, gone:}");
  Provide("Scenes/Two", "children: {a: {Witness:}, b: {Witness:}}");
  Scenes::Load(0);
  // Load only asks for the scene, which appears in the next frame.
  EXPECT_EQ(World::FindByName("kept"), nullptr);
  Frames();
  World::KeepAcrossScenes(*World::FindByName("kept"));

  auto load = Scenes::Load(1, LoadMode::Additive);
  load->allowActivation = false;
  load->completed.Add([] { RunState<Steps>().push_back("done"); });
  Frames(3);
  // A held load stops at 0.9 and wakes nothing. Once released, it completes after the new nodes
  // are enabled but before their first frame.
  EXPECT_EQ(load->progress, 0.9f);
  load->allowActivation = true;
  Frames();
  EXPECT_THAT(Taken(), ElementsAre("a wake", "b wake", "a enable", "b enable", "done", "a first", "b first"));
  // Puts the nodes of One into Two, so that gone now belongs to Two and must disappear with it in
  // the next load.
  Scenes::Merge("One", "Two");
  EXPECT_THAT(Scenes::Loaded(), ElementsAre("Two"));

  Scenes::Load("Two");
  Frames();
  EXPECT_EQ(World::FindByName("gone"), nullptr);
  // The kept node and the newly loaded a and b.
  EXPECT_EQ(World::Root().ChildCount(), 3);
}

TEST_F(LifecycleTest, ReparentingKeepsTheChosenPose) {
  Node& parent = Spawn("{position: [10, 0, 0], rotation: 90, scale: 2}");
  Node& stays = Spawn("position: [1, 2, 3]");
  Node& follows = Spawn("position: [1, 2, 3]");
  stays.SetParent(&parent);
  follows.SetParent(&parent, Keep::LocalPose);
  EXPECT_NEAR(glm::distance(stays.Position(), Vec3(1, 2, 3)), 0, 1e-5);
  EXPECT_EQ(stays.Scale(), Vec3(1));
  // The local (1, 2, 3) is scaled to (2, 4, 6), turned by 90 degrees about z to (-4, 2, 6) and
  // moved by 10 along x to (6, 2, 6).
  EXPECT_NEAR(glm::distance(follows.Position(), Vec3(6, 2, 6)), 0, 1e-5);
  parent.SetLocalEuler({10, 200, -30});
  // Angles are read back from 0 to 360 here, so -30 returns as 330.
  EXPECT_NEAR(glm::distance(ToEuler(follows.Rotation()), Vec3(10, 200, 330)), 0, 1e-3);
  // The new parent is a child of this node, which would close a loop.
  EXPECT_THROW(parent.SetParent(&stays), std::logic_error);
}

}  // namespace
