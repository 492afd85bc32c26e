#include "services/popups/nav_item_links.h"

#include "engine/animation/animator.h"
#include "engine/data/describe.h"
#include "services/popups/navigation_item.h"

REGISTER_TYPE(NavItemOpenLink);
REGISTER_TYPE(NavItemCloseLink);

void NavItemOpenLink::OnLeave(Animator&) {
  if (item) item->OnOpenAnimationEnds();
}

void NavItemCloseLink::OnLeave(Animator& animator) {
  if (!item) return;
  // A close that was cut short by a later open must not hide the popup, nor stand in for a still later close.
  const bool superseded = !item->IsMeantToBeHidden() || animator.IsPlaying(NavigationItem::kCloseState);
  if (!superseded) item->OnCloseAnimationEnds();
}
