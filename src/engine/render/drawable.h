#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Camera;
class Painter;

// What has a place in the drawing order: by sorting layer, then order, then far before near, then tree order.
class Sorted : public Component {
 public:
  static void Describe(Type<Sorted>& type);

  int SortingLayer() const { return sortingLayer; }
  void SetSortingLayer(int value) { sortingLayer = value; }
  int Order() const { return order; }
  void SetOrder(int value) { order = value; }

 private:
  int sortingLayer = 0;
  int order = 0;
};

// Makes everything on and under its node sort as one thing. Groups nest.
class SortingGroup final : public Sorted {
 public:
  static void Describe(Type<SortingGroup>& type);
};

// Something that cameras draw, for as long as it is enabled on an active node; there is nothing to register.
class Drawable : public Sorted {
 public:
  static void Describe(Type<Drawable>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // The painter comes with the node's transform, and tinted by this colour and every Tint above. Must not
  // change the tree or the run, since a frame may be drawn twice or not at all.
  virtual void Draw(Painter& painter) = 0;
  // By default, when the camera's culling mask has the node's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  // An overlay is drawn by no camera, but after them all and the wipe, by sorting layer and order. Its world
  // coordinates are the view's pixels, with y up.
  virtual bool IsOverlay() const { return false; }

 private:
  Color color;
};

// Multiplies the colour of every drawable on and under its node: dusk over a scene, a character fading out.
class Tint final : public Component {
 public:
  static void Describe(Type<Tint>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

 private:
  Color color;
};

// Where a node comes in one camera's drawing, for ranking what a pointer hits: the greater is in front. A
// node with nothing to draw counts as order 0 in its group.
class DrawOrder {
 public:
  DrawOrder() = default;
  static DrawOrder Of(const Node& node, const Camera& camera);
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's, in the comparison it writes.
  auto operator<=>(const DrawOrder&) const = default;

 private:
  struct Level {
    int sortingLayer, order;
    float nearness;
    std::vector<int> placeInTree;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's, in the comparison it writes.
    auto operator<=>(const Level&) const = default;
  };

  // The outermost group first.
  std::vector<Level> levels;
};
