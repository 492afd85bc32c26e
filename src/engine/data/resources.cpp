/*
 * Passes the Resources functions on to the run's one ResourceStore, and makes live copies of
 * templates and nodes. Both ways of instantiating make a detached, renamed copy first and then
 * give it to World::Place, which puts it under the parent.
 */
#include "engine/data/resources.h"

#include <stdexcept>

#include "engine/core/work_notes.h"
#include "engine/core/world.h"
#include "engine/data/copier.h"
#include "engine/data/resource_store.h"
#include "platform/run_state.h"

namespace {

// Copying a copy adds the suffix again: "Door(Clone)" becomes "Door(Clone)(Clone)".
std::unique_ptr<Node> NamedCopy(const Node& original) {
  auto copy = CopyTree(original);
  copy->SetName(original.Name() + "(Clone)");
  return copy;
}

}  // namespace

Object* Resources::LoadAny(std::string_view path) { return RunState<ResourceStore>().Load(path); }

void Resources::Prefetch(const std::string& path) { RunState<ResourceStore>().Prefetch(path); }

bool Resources::ReadSome(std::string_view path) { return RunState<ResourceStore>().ReadSome(path); }

std::vector<std::string> Resources::List(std::string_view folder) {
  return RunState<ResourceStore>().List(folder);
}

// Reached when a Template is dereferenced without a target, which includes one whose path is
// empty.
void TemplateRef::ThrowMissing() const {
  throw std::logic_error("There is no such template as \"" + path + "\"");
}

Node& Instantiate(const Node& original, Node* parent) {
  WorkNotes::Note("copy", original.Name(), &original);
  return World::Place(NamedCopy(original), parent);
}

Component& InstantiateComponent(const Component& original, Node* parent) {
  WorkNotes::Note("copy", original.GetNode().Name(), &original);
  auto copy = NamedCopy(original.GetNode());
  // Picked before anything wakes, because a wake step may remove components.
  const auto& siblings = original.GetNode().Components();
  // The twin is found by position, which relies on the copy having its components in the
  // original's order: the third one's twin is the copy's third. A position past the copy's end
  // makes at() throw.
  const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
  Component& twin = *copy->Components().at(place - siblings.begin());
  World::Place(std::move(copy), parent);
  return twin;
}
