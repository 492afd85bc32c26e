/*
 * Runs the pages of an item log, with their arrows and dots. Configure makes the window the parent
 * of its pages and listens to them; from then on they count items through the window, and
 * UpdatePageCounter moves the marker when a page reaches the centre. ShowPage numbers the centred
 * page first and the others from it, then fits the dots and arrows to the number of pages.
 */
#include "game/shops/item_log/item_log_window.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "game/ui_helpers/ui_dragger.h"

namespace Quenlow::Inventory::UI {

void ItemLogWindowCore::Describe(Type<ItemLogWindowCore>& type) {
  type.Field("currentPage", &ItemLogWindowCore::currentPage);
}

void ItemLogGridWindow::Describe(Type<ItemLogGridWindow>& type) {
  using Self = ItemLogGridWindow;
  type.Base<ItemLogWindowCore>();
  type.Field("pages", &Self::pages).Field("PageCircles", &Self::PageCircles);
  type.Field("PageIndexToken", &Self::PageIndexToken).Field("dragger", &Self::dragger);
  type.Field("leftArrow", &Self::leftArrow).Field("rightArrow", &Self::rightArrow);
}

void ItemLogGridWindow::OnFirstFrame() {
  if (leftArrow) leftArrow->onClick.Add(this, &ItemLogGridWindow::OnLeftArrow);
  if (rightArrow) rightArrow->onClick.Add(this, &ItemLogGridWindow::OnRightArrow);
}

void ItemLogGridWindow::Configure() {
  // Both OnWake and ShowPage come here, whichever is first. A second pass would subscribe to each
  // page twice.
  if (std::exchange(isInitialized, true)) return;
  for (const auto& page : pages) {
    page->OnPageChanged.Add(this, &ItemLogGridWindow::UpdatePageCounter);
    page->SetParentWindow(this);
  }
}

void ItemLogGridWindow::UpdatePageCounter(int Page) {
  if (PageCircles.empty()) return;
  // Pages past the row of dots have no marker: with 5 dots, page 4 is the last to show one.
  const bool hasDot = Page < std::ssize(PageCircles);
  PageIndexToken->SetActive(hasDot);
  if (!hasDot) return;
  PageIndexToken->SetParent(PageCircles[Page].Get(), Keep::LocalPose);
  PageIndexToken->SetLocalPosition(Vec3(0));
}

// The pages stay where they are and only change numbers: with enough pages, 2 and 3 become 3 and
// 4.
void ItemLogGridWindow::Turn(int direction) {
  for (const auto& page : pages) {
    page->ForceToPage(direction);
    page->DrawItems();
  }
}

ItemLogPageCore& ItemLogGridWindow::CentredPage() const {
  return *std::ranges::min(pages, {}, [](const auto& page) { return std::abs(page->OffsetFromCentre().x); });
}

void ItemLogGridWindow::Redraw() {
  ItemLogPageCore& centred = CentredPage();
  // Without the limit, a page that no longer exists would wrap to the first: if page 3 was in view
  // and the last is now 2, this shows 2, not 0.
  ShowPage(std::min(centred.CurrentPage(), centred.PageLimit()));
}

void ItemLogGridWindow::ShowPage(int number) {
  Configure();
  ItemLogPageCore& centred = CentredPage();
  centred.SetCurrentPage(number);
  centred.DrawItems();
  // MoveToPage counts from the linked page, so the centred one must have its number by now: with 2
  // at the centre, a page on its right becomes 3, and one on its left 1.
  for (const auto& page : pages)
    if (page.Get() != &centred) page->MoveToPage(page->OffsetFromCentre().x > 0 ? 1 : -1);

  const int last = centred.PageLimit();
  for (int dot = 0; dot < std::ssize(PageCircles); ++dot) PageCircles[dot]->SetActive(dot <= last);
  for (const auto& arrow : {leftArrow, rightArrow})
    if (arrow) arrow->SetInteractable(last > 0);
}

}  // namespace Quenlow::Inventory::UI
