/*
 * Moves linked pages so that they pass for an endless row, and fills their slots with the parent
 * window's items. Each fixed step first sends a page that has strayed too far round to the other
 * side of its linked page, then reports a page that has come to the centre. The window's mainPage
 * is shared by its pages and keeps a page from being reported again at every step.
 */
#include "game/shops/item_log/item_log_page.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/shops/item_log/item_log_window.h"

namespace Quenlow::Inventory::UI {

namespace {

constexpr float kCentredWithin = 1;

}  // namespace

// Any overshoot lands on the opposite end, however large it is: with a last page of 3, both 4 and
// 9 give 0, and both -1 and -5 give 3.
void ItemLogPageBase::SetCurrentPage(int value) {
  const int last = PageLimit();
  if (value > last) value = 0;
  currentPage = value < 0 ? last : value;
}

void ItemLogPageCore::Describe(Type<ItemLogPageCore>& type) {
  using Self = ItemLogPageCore;
  type.Base<ItemLogPageBase>();
  type.Field("LinkedPage", &Self::LinkedPage)
      .Field("looped", &Self::looped)
      .Field("SlotsParent", &Self::SlotsParent);
  type.Field("horizontalOffset", &Self::horizontalOffset).Field("positionXOffset", &Self::positionXOffset);
}

const std::vector<Handle<ItemLogCore>>& ItemLogPageCore::slots() {
  if (_slots.empty())
    for (ItemLogCore* slot : SlotsParent->GetAllInChildren<ItemLogCore>()) _slots.emplace_back(slot);
  return _slots;
}

Vec2 ItemLogPageCore::OffsetFromCentre() const {
  return GetNode().Position() - GetNode().Parent()->Parent()->Position();
}

// PageLimit divides by this count while DrawItems steps by the size of slots(), so each child of
// SlotsParent should carry one slot.
int ItemLogPageCore::TotalSlots() { return SlotsParent->ChildCount(); }

int ItemLogPageCore::TotalItems() { return parentWindow ? parentWindow->TotalOrderedItems() : 0; }

void ItemLogPageCore::OnFixedStep() {
  if (const float x = OffsetFromCentre().x; LinkedPage && std::abs(x) > horizontalOffset)
    GoRound(x > 0 ? -1 : 1);

  if (!parentWindow || parentWindow->mainPage == CurrentPage()) return;
  if (glm::length(OffsetFromCentre()) >= kCentredWithin) return;
  parentWindow->mainPage = CurrentPage();
  OnPageChanged.Raise(CurrentPage());
  OnPageHasChenged(CurrentPage());
}

void ItemLogPageCore::GoRound(int direction) {
  Vec3 position = GetNode().LocalPosition();
  // Measured from the linked page, not from where this one was dragged, so the two end up exactly
  // one step apart: linked at 200, direction -1 and a step of 1000 give -800.
  position.x = LinkedPage->GetNode().LocalPosition().x + static_cast<float>(direction) * positionXOffset;
  GetNode().SetLocalPosition(position);
  MoveToPage(direction);
}

void ItemLogPageCore::MoveToPage(int Direction) {
  if (LinkedPage) SetCurrentPage(LinkedPage->CurrentPage() + Direction);
  DrawItems();
}

// OnPageChanged is not raised here; the next fixed step finds that the centred page's number
// differs from mainPage and raises it.
void ItemLogPageCore::ForceToPage(int Direction) {
  SetCurrentPage(CurrentPage() + Direction);
  if (parentWindow) OnPageHasChenged(parentWindow->mainPage);
}

void ItemLogPageCore::DrawItems() {
  const int count = static_cast<int>(slots().size());
  const int first = CurrentPage() * count;
  // Must come before the slots are configured, because in an OwnedItemsWindow counting also
  // refreshes the list they read from.
  const int total = TotalItems();
  for (int i = 0; i < count; ++i) {
    if (first + i < total)
      _slots[i]->Configure(i, first);
    else
      _slots[i]->DisableSlot();
  }
}

}  // namespace Quenlow::Inventory::UI
