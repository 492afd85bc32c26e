// Components that do something rash to the tree in any of their steps, and check the steps that they get.
#include <random>

#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "engine/data/resources.h"
#include "platform/run_state.h"
#include "support/engine_test.h"

namespace {

// One instance serves all imps of the run, so the seed alone decides every deed, including those
// done from within other deeds.
struct Mischief {
  // The count must not be zero. Do() returns early below two nodes, so it passes at least one.
  int Below(size_t count) { return static_cast<int>(generator() % count); }
  void Do();

  std::mt19937 generator;
  // Limits the chain reaction, since a deed sets off steps in which imps may do further deeds.
  int deedsLeft = 0;
  int awake = 0;
};

class Imp : public Component {
 public:
  void OnWake() override {
    // The exchange tests and sets the flag at once, so a second wake fails here.
    EXPECT_FALSE(std::exchange(woke, true));
    ++RunState<Mischief>().awake;
    Meddle();
  }
  void OnEnable() override {
    EXPECT_TRUE(woke && !ended);
    EXPECT_FALSE(std::exchange(on, true));
    // Started before Meddle(), which may disable or destroy this very imp.
    Start(Linger());
    Meddle();
  }
  void OnFirstFrame() override {
    EXPECT_TRUE(on);
    EXPECT_FALSE(std::exchange(begun, true));
    Meddle();
  }
  void OnUpdate() override {
    EXPECT_TRUE(on && begun && GetNode().IsActiveInTree());
    Meddle();
  }
  void OnDisable() override {
    EXPECT_TRUE(std::exchange(on, false));
    Meddle();
  }
  void OnDestroy() override {
    EXPECT_TRUE(woke && !on);
    EXPECT_FALSE(std::exchange(ended, true));
    --RunState<Mischief>().awake;
    Meddle();
  }
  void OnChildrenChanged() override { Meddle(); }
  void OnParentChanged() override { Meddle(); }

  bool on = false;

 private:
  static void Meddle() {
    if (RunState<Mischief>().Below(4) == 0) RunState<Mischief>().Do();
  }
  Routine Linger() {
    co_await NextFrame();
    // A routine left waiting on a node that has since gone inactive must not be resumed.
    EXPECT_TRUE(!ended && GetNode().IsActiveInTree());
    Meddle();
  }

  bool woke = false, begun = false, ended = false;
};
REGISTER_TYPE(Imp);

void Mischief::Do() {
  const std::vector<Node*> nodes = World::Root().Subtree();
  if (nodes.size() < 2 || deedsLeft-- <= 0) return;
  // Index 0 is the root, which must stay as it is, so the choice starts at 1.
  Node& node = *nodes[1 + Below(nodes.size() - 1)];
  Node& other = *nodes[1 + Below(nodes.size() - 1)];
  Imp* imp = node.Get<Imp>();
  // Gives 0 to 8. Two of the nine values flip the active flag, which makes that deed twice as
  // likely as any other.
  const int deed = Below(9);
  if (deed <= 1) node.SetActive(!node.IsActive());
  if (deed == 2) node.Destroy();
  // Moving a node under its own descendant would close a loop.
  if (deed == 3 && !other.IsInside(node)) node.SetParent(&other);
  if (deed == 4) node.SetParent(nullptr);
  // A copy takes its whole subtree along, so without the limit the tree could grow very fast.
  if (deed == 5 && nodes.size() < 30) Instantiate(node, &other);
  if (deed == 6) node.Add<Imp>();
  if (deed == 7 && imp) imp->SetEnabled(!imp->IsEnabled());
  if (deed == 8 && imp) imp->Destroy();
}

using LifecycleStress = EngineTest;

TEST_F(LifecycleStress, StepsStayPairedWhateverTheStepsDo) {
  Mischief& mischief = RunState<Mischief>();
  // Stops after the first failing seed, which the trace names, so the run can be repeated with
  // that seed alone.
  for (int seed = 0; seed < 3000 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    mischief.generator.seed(seed);
    for (int i = 0; i < 3; ++i) {
      Node* parent = nullptr;
      for (int depth = 0; depth < 3; ++depth) (parent = &Node::Create("imp", parent))->Add<Imp>();
    }
    for (int frame = 0; frame < 10; ++frame) {
      mischief.deedsLeft = 20;
      mischief.Do();
      Frames();
      for (const Node* node : World::Root().Subtree()) {
        if (const Node* parent = node->Parent()) {
          EXPECT_EQ(node->IsActiveInTree(), node->IsActive() && parent->IsActiveInTree());
        }
        for (const Imp* imp : node->GetAll<Imp>())
          EXPECT_EQ(imp->on, imp->IsEnabled() && node->IsActiveInTree());
      }
    }
    World::DestroyAll();
    // Set only after the tree is destroyed, so imps may still do mischief while they are being
    // destroyed, but not in the frame that follows.
    mischief.deedsLeft = 0;
    Frames();
    EXPECT_EQ(mischief.awake, 0);
  }
}

}  // namespace
