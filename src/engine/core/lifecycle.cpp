/*
 * Takes components through waking, enabling, first frame, steps, disabling and destruction. Each
 * helper sets its flags before it calls into game code, so a nested change finds them up to date.
 * Enable queues a new component for RunFirstFrames, which enrols it in the lists that Run walks.
 * Destroyed objects leave the tree at once but stay allocated until FreeDestroyed, which keeps raw
 * pointers in the loops here valid.
 */
#include "engine/core/lifecycle.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/data/type_info.h"

bool Lifecycle::MayWake(const Component& component) {
  return component.node->activeInTree && !component.node->dying && !component.dying;
}

// Any step may change the tree again, so each helper below looks at the present state before it acts.
void Lifecycle::Refresh(const std::vector<Node*>& roots) {
  std::vector<Component*> touched;
  for (Node* root : roots) SpreadActivity(*root, touched);
  // Separate passes let the touched components wake before the first of them is enabled, so
  // OnEnable can count on its neighbours.
  for (Component* component : touched) Disable(*component);
  for (Component* component : touched) Wake(*component);
  for (Component* component : touched) Enable(*component);
}

void Lifecycle::Settle(Component& component) {
  Disable(component);
  Wake(component);
  Enable(component);
}

void Lifecycle::SpreadActivity(Node& node, std::vector<Component*>& touched) {
  const bool activeInTree = node.active && !node.dying && node.parent && node.parent->activeInTree;
  // Children depend on this node only through activeInTree, so if it is unchanged the whole branch
  // can be skipped.
  if (activeInTree == node.activeInTree) return;
  node.activeInTree = activeInTree;
  for (const auto& component : node.components) {
    if (!activeInTree) component->StopAllRoutines();
    touched.push_back(component.get());
  }
  for (const auto& child : node.children) SpreadActivity(*child, touched);
}

void Lifecycle::Wake(Component& component) {
  if (component.awake || !MayWake(component)) return;
  // Set before the call, so that a tree change inside OnWake cannot wake it again.
  component.awake = true;
  Guarded("the wake step", &component, [&] { component.OnWake(); });
}

void Lifecycle::Enable(Component& component) {
  if (component.running || !component.enabled || !component.awake || !MayWake(component)) return;
  component.running = true;
  // A component that had its first frame rejoins its lists at once. A new one may be queued twice
  // if switched off and on while it waits; `started` makes the second entry harmless.
  if (component.started)
    Enrol(component);
  else
    awaitingFirstFrame.emplace_back(component);
  Guarded("the enable step", &component, [&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
  if (!component.running || (component.enabled && MayWake(component))) return;
  component.running = false;
  // A slot of -1 means the component is not in that step's list. Erasing instead of writing null
  // would shift the other components' slots.
  for (size_t step = 0; step < steps.size(); ++step)
    if (const int slot = std::exchange(component.stepSlots[step], -1); slot >= 0) steps[step][slot] = nullptr;
  Guarded("the disable step", &component, [&] { component.OnDisable(); });
}

// Expects `dying` to be set already, since that is what makes Disable act on an enabled component.
// One that never woke gets no OnDestroy.
void Lifecycle::Finish(Component& component) {
  Disable(component);
  if (component.awake) Guarded("the destroy step", &component, [&] { component.OnDestroy(); });
}

void Lifecycle::Enrol(Component& component) {
  const TypeInfo* type = component.FindType();
  for (size_t step = 0; step < steps.size(); ++step) {
    // Without type information the overrides are unknown, so the component joins all the lists.
    if (type && !type->overridesStep[step]) continue;
    component.stepSlots[step] = static_cast<int>(steps[step].size());
    steps[step].push_back(&component);
  }
}

void Lifecycle::Destroy(std::vector<Node*> roots) {
  std::erase_if(roots, [](const Node* root) { return root->dying; });
  std::vector<Component*> doomed;
  for (Node* root : roots) {
    if (!root->IsInScene()) throw std::logic_error("The template " + root->Path() + " cannot be destroyed");
    for (Node* node : root->Subtree()) {
      // The whole subtree is marked before any callback runs, so nothing in it can wake or be
      // destroyed a second time meanwhile.
      node->dying = true;
      for (const auto& component : node->components)
        if (!std::exchange(component->dying, true)) doomed.push_back(component.get());
    }
  }
  Refresh(roots);
  for (Component* component : doomed) Finish(*component);

  for (Node* root : roots) {
    // Walked afresh because callbacks may have put new nodes under a dying one, and these need
    // marking too.
    for (Node* node : root->Subtree()) {
      node->dying = true;
      node->MarkDestroyed();
      for (const auto& component : node->components) component->MarkDestroyed();
    }
    destroyed.push_back(root->Detach());
    // Detach leaves `parent` set, so it can still be read here.
    if (!root->parent->dying) root->parent->Tell(&Component::OnChildrenChanged);
  }
}

void Lifecycle::Destroy(Component& component) {
  if (std::exchange(component.dying, true)) return;
  component.StopAllRoutines();
  Finish(component);
  component.MarkDestroyed();
  auto& siblings = component.node->components;
  // Looked up only after the callbacks, which may have changed the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  destroyed.push_back(std::move(*place));
  siblings.erase(place);
}

// The list is emptied first, so anything destroyed by a destructor waits for the next call.
void Lifecycle::FreeDestroyed() {
  // Oldest first: a component removed earlier may still point at a node destroyed after it.
  for (auto& object : std::exchange(destroyed, {})) object.reset();
}

void Lifecycle::RunFirstFrames() {
  // The size is read anew each time: components enabled by a first frame get theirs in this same
  // pass.
  for (size_t i = 0; i < awaitingFirstFrame.size(); ++i) {
    Component* component = awaitingFirstFrame[i].Get();
    if (!component || !component->running || component->started) continue;
    component->started = true;
    // Enrolled before the call, so that OnFirstFrame can disable the component and have it leave
    // the lists properly.
    Enrol(*component);
    Guarded("the first frame", component, [&] { component->OnFirstFrame(); });
  }
  awaitingFirstFrame.clear();
}

void Lifecycle::Run(Step step) {
  // Both tables are indexed by Step and must keep its order.
  static constexpr void (*kCalls[])(Component&) = {[](Component& component) { component.OnFixedStep(); },
                                                   [](Component& component) { component.OnUpdate(); },
                                                   [](Component& component) { component.OnAfterUpdate(); }};
  static constexpr std::string_view kNames[] = {"the fixed step", "the update", "the after-update step"};

  RunFirstFrames();
  std::vector<Component*>& list = steps[step];
  // Closes the gaps before the walk: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1.
  if (std::erase(list, nullptr) > 0)
    for (size_t slot = 0; slot < list.size(); ++slot) list[slot]->stepSlots[step] = static_cast<int>(slot);
  // The count is fixed, so components enrolled during the walk wait for the next run. Each slot is
  // read when reached, as it may have become null.
  for (size_t slot = 0, count = list.size(); slot < count; ++slot)
    if (Component* component = list[slot])
      Guarded(kNames[step], component, [&] { kCalls[step](*component); });
}
