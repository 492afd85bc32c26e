#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace Quenlow::Inventory::UI {

class ItemLogWindowCore;

// One slot of a page.
class ItemLogCore : public Component {
 public:
  // Shows the window's item number `startIndex` + `i`.
  virtual void Configure(int i, int startIndex) = 0;
  virtual void DisableSlot() = 0;
};

// A page whose number wraps around both ways.
class ItemLogPageBase : public Component {
 public:
  int CurrentPage() const { return currentPage; }
  void SetCurrentPage(int value);

  // The number of the last page.
  virtual int PageLimit() = 0;
  virtual int TotalSlots() = 0;
  virtual int TotalItems() = 0;

  // With its number, when it comes to the centre.
  Event<int> OnPageChanged;

 private:
  int currentPage = 0;
};

// One of the two pages of an endless carousel. When it is dragged out on one side, it goes round to the other
// and is drawn again as the page that belongs there. Its parent's parent is the centre of the view.
class ItemLogPageCore : public ItemLogPageBase {
 public:
  static void Describe(Type<ItemLogPageCore>& type);

  const std::vector<Handle<ItemLogCore>>& slots();
  Handle<ItemLogWindowCore> ParentWindow() const { return parentWindow; }
  void SetParentWindow(Handle<ItemLogWindowCore> p) { parentWindow = p; }
  // In world units.
  Vec2 OffsetFromCentre() const;

  // A full last page is followed by an empty one.
  int PageLimit() override { return TotalItems() / TotalSlots(); }
  int TotalSlots() override;
  int TotalItems() override;

  void OnFixedStep() override;
  // Becomes the page that far from the linked one.
  virtual void MoveToPage(int Direction);
  // Turns without drawing.
  void ForceToPage(int Direction);
  virtual void OnPageHasChenged(int /*i*/) {}
  virtual void DrawItems();

 protected:
  ItemLogPageCore() = default;

 private:
  void GoRound(int direction);

  Handle<ItemLogPageBase> LinkedPage;
  bool looped = true;
  Handle<Node> SlotsParent;
  // How far it may stray, in world units.
  float horizontalOffset = 3;
  // From one page to the next, in local units.
  float positionXOffset = 1000;
  Handle<ItemLogWindowCore> parentWindow;
  std::vector<Handle<ItemLogCore>> _slots;
};

}  // namespace Quenlow::Inventory::UI
