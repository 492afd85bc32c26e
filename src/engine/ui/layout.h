#pragma once

#include "engine/ui/arranger.h"
#include "engine/ui/placement.h"

class UiRect;

// Places the active children of its node, in sibling order from the top left. Children keep their own sizes
// unless the kind of layout says otherwise.
class Layout : public Component, public Arranger {
 public:
  static void Describe(Type<Layout>& type);

  void OnWake() override;
  void OnEnable() override { MarkStale(); }
  void OnChildrenChanged() override { MarkStale(); }

  // Call MarkStale after changing any of a layout's fields.
  Insets padding;
  Vec2 spacing{0};
  Spot align;
  Fit fit = Fit::None;

 protected:
  const std::vector<UiRect*>& CollectItems();
  // The space inside the padding.
  Rect Inner() const;
  // Resizes the rectangle as `fit` asks, and gives the place in it of content of that size.
  Rect FitAround(Vec2 content);

 private:
  std::vector<UiRect*> items;
};

// What rows and columns share.
class LineLayout : public Layout {
 public:
  static void Describe(Type<LineLayout>& type);

  // Makes each child of a column as wide as the column, and each child of a row as tall as the row.
  bool stretch = false;

 protected:
  explicit LineLayout(int along) : along(along) {}
  void Arrange() override;

 private:
  void SizeItems(const std::vector<UiRect*>& line) const;

  int along;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

// Equal cells, row by row.
class GridLayout : public Layout {
 public:
  static void Describe(Type<GridLayout>& type);

  Vec2 cell{100};
  // 0 means as many as fit.
  int columns = 0;

 protected:
  void Arrange() override;
};

// What a child asks of its parent's layout.
class LayoutItem : public Component {
 public:
  static void Describe(Type<LayoutItem>& type);

  // Left where its own anchors put it.
  bool ignore = false;
  // Its share of the length that the others leave in a row or column.
  float grow = 0;
};
