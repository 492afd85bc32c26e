#pragma once

#include "game/shops/item_log/item_log_page.h"

class Button;
class UIDragger;

namespace Quenlow::Inventory::UI {

// A window that lists items on pages.
class ItemLogWindowCore : public Component {
 public:
  static void Describe(Type<ItemLogWindowCore>& type);

  virtual int TotalOrderedItems() = 0;

  // The number of the page at the centre.
  int mainPage = -1;

 protected:
  Handle<ItemLogPageBase> currentPage;
};

// Holds the carousel's pages, the arrows that turn them, and a row of dots with a marker for the one in view.
class ItemLogGridWindow : public ItemLogWindowCore {
 public:
  static void Describe(Type<ItemLogGridWindow>& type);

  void OnWake() override { Configure(); }
  void OnFirstFrame() override;
  // Only the first call counts.
  virtual void Configure();
  virtual void UpdatePageCounter(int Page);
  void OnLeftArrow() { Turn(-1); }
  void OnRightArrow() { Turn(1); }
  // For when the items have changed. It stays on its page, if that is still there.
  void Redraw();

 protected:
  // In whichever of the pages is at the centre.
  void ShowPage(int number);

 private:
  void Turn(int direction);
  ItemLogPageCore& CentredPage() const;

  std::vector<Handle<ItemLogPageCore>> pages;
  std::vector<Handle<Node>> PageCircles;
  Handle<Node> PageIndexToken;
  Handle<UIDragger> dragger;
  Handle<Button> leftArrow;
  Handle<Button> rightArrow;
  bool isInitialized = false;
};

}  // namespace Quenlow::Inventory::UI
