/*
 * Describes the sortable components to the data system, and works out for a single node where it
 * comes in a camera's drawing. `DrawOrder` uses the same keys as the draw list, in the same
 * sequence, so the two have to be changed together.
 */
#include "engine/render/drawable.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

REGISTER_TYPE(SortingGroup);
REGISTER_TYPE(Tint);

namespace {

// Sibling indices from the root down. Compared as lists, {0, 2} comes before {0, 2, 1}, and that
// before {0, 3}: a parent before its children, and those before its next sibling.
std::vector<int> PlaceInTree(const Node& node) {
  std::vector<int> place;
  for (const Node* step = &node; step; step = step->Parent())
    place.insert(place.begin(), step->SiblingIndex());
  return place;
}

}  // namespace

void Sorted::Describe(Type<Sorted>& type) {
  type.Field("sortingLayer", &Sorted::sortingLayer).Field("order", &Sorted::order);
}

void SortingGroup::Describe(Type<SortingGroup>& type) { type.Base<Sorted>().Shorthand("order"); }

void Drawable::Describe(Type<Drawable>& type) { type.Base<Sorted>().Field("color", &Drawable::color); }

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.SeesLayer(GetNode().Layer()); }

void Tint::Describe(Type<Tint>& type) { type.Field("color", &Tint::color).Shorthand("color"); }

DrawOrder DrawOrder::Of(const Node& node, const Camera& camera) {
  DrawOrder result;
  const auto addOuter = [&](const Node& owner, const Sorted* sorted) {
    // Goes in at the front, because the walk runs upwards and the outermost group has to be
    // compared first.
    result.levels.insert(result.levels.begin(),
                         {sorted ? sorted->SortingLayer() : 0, sorted ? sorted->Order() : 0,
                          -camera.DepthOf(owner.Position()), PlaceInTree(owner)});
  };
  addOuter(node, node.Get<Drawable>());
  // Starts at the node itself, since a group there also encloses the node's own drawable. A
  // disabled group adds no level.
  for (const Node* step = &node; step; step = step->Parent())
    if (const auto* group = step->Get<SortingGroup>(); group && group->IsEnabled()) addOuter(*step, group);
  return result;
}
