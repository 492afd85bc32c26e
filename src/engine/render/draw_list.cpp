/*
 * Flattens the active tree into a list of items, then sorts and draws that list for one camera at
 * a time. A sorting group is an item as well, and its index is the group number its members carry,
 * so drawing goes from the top level down into the groups by recursion. `Collect` has to come
 * first in a frame, and because the items point straight at components, the tree must not change
 * until the last `Draw`.
 */
#include "engine/render/draw_list.h"

#include "engine/core/guard.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/self_lit.h"

void DrawList::Collect() {
  items.clear();
  cameras.clear();
  Visit(World::Root(), kTopLevel, {});
}

DrawList::Role DrawList::RoleOf(const Component& component) {
  // The entry goes in as `None`, so a type that fits no cast is remembered too. `typeid` on the
  // reference gives the component's actual class.
  const auto [found, isNew] = roles.try_emplace(&typeid(component), Role::None);
  if (!isNew) return found->second;
  if (dynamic_cast<const Drawable*>(&component)) return found->second = Role::Drawable;
  if (dynamic_cast<const SortingGroup*>(&component)) return found->second = Role::Group;
  if (dynamic_cast<const Tint*>(&component)) return found->second = Role::Tint;
  if (dynamic_cast<const SelfLit*>(&component)) return found->second = Role::SelfLit;
  if (dynamic_cast<const Camera*>(&component)) return found->second = Role::Camera;
  return Role::None;
}

// `group` and `tint` come in as what the node inherits, are changed by its own components, and go
// on to its children.
void DrawList::Visit(const Node& node, int group, Color tint) {
  const size_t firstOwn = items.size();
  const SortingGroup* ownGroup = nullptr;
  Color ownColor;
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    if (!component->IsRunning()) continue;
    switch (RoleOf(*component)) {
      case Role::Drawable: {
        auto* drawable = static_cast<Drawable*>(component);
        // Group and tint are provisional here; the loop after the components sets the final ones.
        items.push_back({drawable, drawable, group, tint});
        break;
      }
      case Role::Group:
        ownGroup = static_cast<const SortingGroup*>(component);
        break;
      case Role::Tint:
        ownColor = ownColor * static_cast<const Tint*>(component)->GetColor();
        break;
      case Role::SelfLit:
        // Drops the colour inherited from above but keeps its alpha, so the node still fades with
        // its parents. Its own tints are multiplied in afterwards.
        tint = Color().WithAlpha(tint.a);
        break;
      case Role::Camera:
        AddCamera(*static_cast<const Camera*>(component));
        break;
      case Role::None:
        break;
    }
  }

  // A group or tint governs its own node's drawables too, wherever it comes among the components.
  tint = tint * ownColor;
  const size_t endOwn = items.size();
  // The group's item lands at index `endOwn`. If the node's drawables are items 5 and 6, the group
  // is item 7: 5, 6 and everything below get group 7, while item 7 itself stays in the outer
  // group, because the loop stops before it.
  if (ownGroup) {
    items.push_back({ownGroup, nullptr, group, tint});
    group = static_cast<int>(endOwn);
  }
  for (size_t i = firstOwn; i < endOwn; ++i) {
    items[i].group = group;
    items[i].tint = tint;
  }

  for (const auto& child : node.ChildView())
    if (child->IsActive()) Visit(*child, group, tint);
}

void DrawList::AddCamera(const Camera& camera) {
  // Goes in behind those of equal depth, so they keep the order of the walk.
  cameras.insert(std::ranges::upper_bound(cameras, camera.depth, {}, &Camera::depth), &camera);
}

void DrawList::Draw(Painter& painter, Vec2 surfaceSize, const Camera* camera) {
  const Vec3 eye = camera ? camera->GetNode().Position() : Vec3(0);
  // Without a camera the nearness comes out as 0 for overlays, which leaves layer, order and the
  // walk to decide.
  const Vec3 forward = camera ? camera->Forward() : Vec3(0);
  places.clear();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const auto& [sorted, drawable, group, tint] = items[i];
    // Groups are let through unchecked; one with no visible members simply draws nothing.
    const bool shown = !drawable || (drawable->IsOverlay() ? !camera : camera && drawable->IsSeenBy(*camera));
    if (!shown) continue;
    // The negative of the depth: something 10 ahead gets -10 and something 5 ahead gets -5, so
    // sorting upwards draws the far one first.
    const float nearness = glm::dot(eye - sorted->GetNode().Position(), forward);
    // Not a number would break the sort.
    if (!std::isnan(nearness))
      places.push_back({group, sorted->SortingLayer(), sorted->Order(), nearness, i});
  }
  // The item index is the last key compared and differs for each place, so ties fall in the order
  // of the walk and the sort need not be stable.
  if (!std::is_sorted(places.begin(), places.end())) std::sort(places.begin(), places.end());
  if (camera) PlaceDebugLines(*camera);

  painter.Begin(surfaceSize, camera);
  DrawGroup(painter, kTopLevel);
  painter.Flush();
}

// There is no depth buffer, so each line goes just after the last thing that is no nearer than it.
void DrawList::PlaceDebugLines(const Camera& camera) {
  debugLines = DebugLines::DepthTested();
  if (debugLines.empty() || &camera != Camera::Main()) return;
  // Lines are numbered on from the last item, which is how `DrawGroup` tells them apart.
  int item = static_cast<int>(items.size());
  for (const DebugLines::Segment& line : debugLines) {
    const float nearness =
        glm::dot(camera.GetNode().Position() - (line.from + line.to) / 2.f, camera.Forward());
    // Searches from the back. With nearnesses -10, -5 and -2, a line at -4 goes in after -5; if
    // nothing is behind it, it goes to the front. Either way it stays within the top level, whose
    // number is the lowest, so the places remain sorted by group. A sorting group counts as a
    // whole, at its own node's nearness.
    const auto behind = std::find_if(places.rbegin(), places.rend(), [&](const Place& place) {
      return place.group == kTopLevel && place.nearness <= nearness;
    });
    places.insert(behind.base(), {kTopLevel, 0, 0, nearness, item++});
  }
}

void DrawList::DrawGroup(Painter& painter, int group) const {
  // The binary search relies on the places being sorted by group first.
  for (const Place& place : std::ranges::equal_range(places, group, {}, &Place::group)) {
    if (place.item >= std::ssize(items)) {
      debugLines[place.item - items.size()].DrawInWorld(painter);
      continue;
    }
    const Item& item = items[place.item];
    if (!item.drawable) {
      DrawGroup(painter, place.item);
      continue;
    }
    const Color tint = item.tint * item.drawable->GetColor();
    if (tint.a <= 0) continue;
    // Set afresh for each drawable, so nothing that the last one did to the painter carries over.
    painter.SetTransform(item.drawable->GetNode().LocalToWorld());
    painter.SetTint(tint);
    painter.SetBlend(Blend::Normal);
    Guarded("drawing", item.drawable, [&] { item.drawable->Draw(painter); });
  }
}
