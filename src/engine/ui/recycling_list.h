#pragma once

#include "engine/core/event.h"
#include "engine/data/resources.h"
#include "engine/ui/placement.h"

class RecyclingList;
class ScrollView;
class UiRect;

// For the components on the root of a list's item.
class RecycledItem {
 public:
  virtual ~RecycledItem() = default;
  // The node is active and in place, and now stands for that entry.
  virtual void OnWillAppear(RecyclingList& list, int index) = 0;
  virtual void OnWillDisappear() {}
};

// Shows any number of equal entries in the scroll view of its node, with only as many nodes as are in sight.
class RecyclingList : public Component {
 public:
  static void Describe(Type<RecyclingList>& type);

  // Every item in sight disappears, and appears again for what it now stands for. The offset is kept as far
  // as it can be.
  void SetUp(int newCount);
  int Count() const { return count; }
  // Null when that entry is out of sight.
  Node* ItemAt(int index) const;
  // Puts the entry at the start of the viewport.
  void JumpTo(int index);

  void OnAfterUpdate() override { Refresh(); }

  // Its rectangle gives the size of a cell; along an axis that stretches, cells share the content's breadth.
  Template<UiRect> item;
  Event<Node&, int> onWillAppear;
  Event<Node&, int> onWillDisappear;

 private:
  static constexpr int kSpare = -1;
  struct Slot {
    Handle<UiRect> rect;
    int index = kSpare;
  };

  ScrollView& View() const;
  int Along() const;
  Vec2 CellSize() const;
  // From the content's top left corner to the cell's, with y down.
  Vec2 CellStart(int index) const;
  void Refresh();
  void Place(UiRect& rect, int index) const;
  void Show(int index);
  void Hide(size_t slot);

  // Side by side, across the scrolling direction.
  int lanes = 1;
  Vec2 spacing{0};
  Insets padding;
  int count = 0;
  std::vector<Slot> slots;
  float placedBreadth = 0;
};
