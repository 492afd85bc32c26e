/*
 * Keeps the run's nodes under one hidden root and moves trees in and out of it. Placing adopts a
 * tree first, then tells its components about the new parent, and last has Lifecycle refresh it.
 * The scene number on a top-level node decides whether MoveScene renumbers it and DestroyScenes
 * removes it.
 */
#include "engine/core/world.h"

#include "engine/core/lifecycle.h"
#include "platform/run_state.h"

namespace {

// Depth first, parents before their children. An inactive node hides its whole subtree, and
// `under` itself is not tested.
template <class Test>
Node* FindActive(const Node& under, Test test) {
  for (const auto& child : under.ChildView()) {
    if (!child->IsActiveInTree()) continue;
    if (test(*child)) return child.get();
    if (Node* found = FindActive(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

World::World() { root.isWorld = root.activeInTree = true; }

Node& World::Root() { return RunState<World>().root; }

Node* World::FindByName(std::string_view name) {
  return FindActive(Root(), [&](const Node& node) { return node.Name() == name; });
}

Node* World::FindByTag(std::string_view tag) {
  return FindActive(Root(), [&](const Node& node) { return node.Tag() == tag; });
}

// Marks the top-level ancestor, since DestroyScenes looks no deeper.
void World::KeepAcrossScenes(Node& node) { node.Top().scene = kKept; }

Node& World::Place(std::unique_ptr<Node> node, Node* parent) {
  node->scene = RunState<World>().currentScene;
  Node& placed = (parent ? *parent : Root()).Adopt(std::move(node));
  // At once: were it left looking alive, others could move in under it and miss their destroy step.
  if (placed.parent->dying) placed.Destroy();
  placed.Tell(&Component::OnParentChanged);
  placed.parent->Tell(&Component::OnChildrenChanged);
  RunState<Lifecycle>().Refresh({&placed});
  return placed;
}

void World::PlaceScene(std::unique_ptr<Node> holder, int scene) {
  // Set before anything wakes, so that nodes placed by waking components belong to this scene.
  RunState<World>().currentScene = scene;
  // Taken first, because adopting moves each pointer out of the holder.
  const std::vector<Node*> nodes = holder->Children();
  for (auto& node : holder->children) Root().Adopt(std::move(node)).scene = scene;
  for (Node* node : nodes) node->Tell(&Component::OnParentChanged);
  RunState<Lifecycle>().Refresh(nodes);
}

void World::MoveScene(int from, int to) {
  for (const auto& node : Root().children)
    if (node->scene == from) node->scene = to;
  // Otherwise nodes placed later would carry the number of a scene that has been merged away.
  if (RunState<World>().currentScene == from) RunState<World>().currentScene = to;
}

void World::DestroyScenes() {
  std::vector<Node*> nodes = Root().Children();
  std::erase_if(nodes, [](const Node* node) { return node->scene == kKept; });
  RunState<Lifecycle>().Destroy(nodes);
}

// Kept nodes go too, and the loop ends only when a pass leaves none.
void World::DestroyAll() {
  // A destroy step may itself make something.
  while (Root().ChildCount() > 0) RunState<Lifecycle>().Destroy(Root().Children());
}
