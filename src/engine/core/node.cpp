/*
 * Maintains the tree: ownership, order, paths, searches and moves. SetParent joins Detach and
 * Adopt into one move, Tell informs the components concerned, and Lifecycle then brings their
 * activity in line. Callbacks may change the tree again, so they run after the links are in place.
 */
#include "engine/core/node.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/lifecycle.h"
#include "engine/core/world.h"
#include "engine/data/describe.h"
#include "platform/run_state.h"

REGISTER_TYPE(Node);

void Node::Describe(Type<Node>& type) {
  type.Field("name", &Node::name).Field("tag", &Node::tag).Field("layer", &Node::layer);
  type.Field("active", &Node::active).Field("position", &Node::localPosition);
  type.Field("rotation", &Node::localRotation).Field("scale", &Node::localScale);
  type.Operation("SetActive", &Node::SetActive).Operation("Destroy", &Node::Destroy);
}

Node& Node::Create(std::string name, Node* parent) {
  return World::Place(std::make_unique<Node>(std::move(name)), parent);
}

void Node::Destroy() { RunState<Lifecycle>().Destroy({this}); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + "/" + name : name; }

void Node::SetActive(bool value) {
  if (active == value) return;
  active = value;
  // Under an inactive parent, Refresh finds activeInTree unchanged and no step runs.
  RunState<Lifecycle>().Refresh({this});
}

// Climbs to the world root; a template's climb ends at a null parent. A destroyed node keeps its
// `parent`, so it can still answer true.
bool Node::IsInScene() const { return isWorld || (parent && parent->IsInScene()); }

Node& Node::Top() { return Parent() ? Parent()->Top() : *this; }

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Node::SetParent(Node* newParent, Keep keep) {
  if (dying || newParent == Parent()) return;
  // IsInside also holds for the node itself, so this rules out every loop in the tree.
  if (!IsInScene() || (newParent && (!newParent->IsInScene() || newParent->IsInside(*this))))
    throw std::logic_error("Node " + Path() + " cannot be moved there");
  // A node moved under a dying parent shares its fate.
  if (newParent && newParent->dying) return Destroy();

  // Read before the move, while the old parent still determines them.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();
  // Only a top-level node's scene counts, so it is copied down in case this node becomes one.
  scene = Top().scene;
  lastKept = keep;
  Node* oldParent = parent;
  (newParent ? *newParent : World::Root()).Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the parent's axis
    // is 0, the local scale stays as it was.
    const Vec3 parentScale = parent->Scale();
    for (int axis = 0; axis < 3; ++axis)
      if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
  }
  oldParent->Tell(&Component::OnChildrenChanged);
  parent->Tell(&Component::OnChildrenChanged);
  Tell(&Component::OnParentChanged);
  RunState<Lifecycle>().Refresh({this});
}

// Only the owning pointer moves, so the node's address and handles to it hold. Activity is left
// alone; a caller that wants steps must follow with Refresh.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent = this;
  child->MarkPoseChanged();
  return *children.emplace_back(std::move(child));
}

// Leaves `parent` set, so that a destroyed node can still tell where it was.
std::unique_ptr<Node> Node::Detach() {
  // Needs a parent.
  const auto place = parent->children.begin() + SiblingIndex();
  auto owned = std::move(*place);
  parent->children.erase(place);
  return owned;
}

void Node::Tell(void (Component::*step)()) {
  // Indexed, because a step may add components and reallocate the list.
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].get();
    Guarded("a change of the tree", component, [&] { (component->*step)(); });
  }
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

// Backtracks among equal names: for "A/B", if the first A has no B, the next A is tried.
Node* Node::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Node* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent || dying) return;
  auto owned = Detach();
  // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Larger
  // values are clamped to the end, which MoveToLastSibling relies on.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                          std::move(owned));
  parent->Tell(&Component::OnChildrenChanged);
}

void Node::MoveToLastSibling() {
  if (parent) SetSiblingIndex(parent->ChildCount());
}

std::vector<Node*> Node::Subtree(Search search) const {
  std::vector<Node*> nodes;
  CollectSubtree(search, nodes);
  return nodes;
}

void Node::CollectSubtree(Search search, std::vector<Node*>& nodes) const {
  // The starting node is included even if inactive; an active search drops an inactive child with
  // its whole branch.
  nodes.push_back(const_cast<Node*>(this));
  for (const auto& child : children)
    if (search == Search::All || child->active) child->CollectSubtree(search, nodes);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // Must come before Settle, which reads the node's flags through it. On an inactive node the
  // component waits for a later Refresh.
  added.node = this;
  if (activeInTree) RunState<Lifecycle>().Settle(added);
  return added;
}
