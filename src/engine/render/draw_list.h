#pragma once

#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/render/debug_lines.h"
#include "engine/render/drawable.h"

// Everything there is to draw, found by one walk of the active tree and then sorted for each camera. It keeps
// its storage from frame to frame.
class DrawList {
 public:
  void Collect();
  // The running ones, in the order they draw.
  const std::vector<const Camera*>& Cameras() const { return cameras; }
  // What that camera sees, or with none the overlays.
  void Draw(Painter& painter, Vec2 surfaceSize, const Camera* camera);

 private:
  static constexpr int kTopLevel = -1;

  // A drawable, or a sorting group.
  struct Item {
    const Sorted* sorted;
    Drawable* drawable;
    int group;
    Color tint;
  };

  struct Place {
    int group, sortingLayer, order;
    float nearness;
    // Past the last item come the debug lines.
    int item;

    auto operator<=>(const Place&) const = default;
  };

  // What a component is to the walk, which its type alone decides.
  enum class Role : uint8_t { None, Drawable, Group, Tint, SelfLit, Camera };

  Role RoleOf(const Component& component);
  void Visit(const Node& node, int group, Color tint);
  void AddCamera(const Camera& camera);
  void PlaceDebugLines(const Camera& camera);
  void DrawGroup(Painter& painter, int group) const;

  std::vector<Item> items;
  std::vector<DebugLines::Segment> debugLines;
  std::vector<Place> places;
  std::vector<const Camera*> cameras;
  // Casting every component of the tree each frame took a fifth of the frame. By the address, which is quick
  // to compare; a type seen at two addresses is merely cast twice.
  std::unordered_map<const std::type_info*, Role> roles;
};
