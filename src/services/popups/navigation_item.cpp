/*
 * Takes a popup through opening, covering, uncovering and closing. Open and ReOpen show it and
 * play the open state; Close and Save mark it as hidden and play the close state. The animator's
 * links then call the two AnimationEnds methods, which run the callbacks and put the popup away;
 * without an animator Open and Close call them directly. The flags itemSaved and meantToBeHidden
 * tell a late close report what is still to be done.
 */
#include "services/popups/navigation_item.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "platform/log.h"
#include "services/popups/nav_item_links.h"
#include "services/popups/popup_navigation_controller.h"

REGISTER_TYPE(NavigationItem);

void NavigationItem::Describe(Type<NavigationItem>& type) {
  type.Operation("Dismiss", &NavigationItem::Dismiss);
}

void NavigationItem::Dismiss() {
  if (controller && controller->Top() == this) controller->PopNavigationItem();
}

void NavigationItem::OnWake() {
  rectTransform = GetNode().Get<UiRect>();
  animator = GetNode().Get<Animator>();
  canvasGroup = GetNode().Get<::CanvasGroup>();
  itemSaved = false;
  SetShown(false);
}

void NavigationItem::OnEnable() {
  if (!animator) return;
  animating = false;
  for (NavItemLink* link : animator->Behaviours<NavItemLink>()) link->SetNavItem(this);
}

CanvasGroup* NavigationItem::CanvasGroup() const { return canvasGroup.Get(); }

void NavigationItem::SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose) {
  onOpenCallback = std::move(onOpen);
  onCloseCallback = std::move(onClose);
}

void NavigationItem::Open() {
  ComeToFront();
  if (!animator) OnOpenAnimationEnds();
}

void NavigationItem::ReOpen() {
  ComeToFront();
  if (!animator) Log::Warning("ON OPEN : No animator attached to Navigation Item");
}

void NavigationItem::ComeToFront() {
  itemSaved = false;
  meantToBeHidden = false;
  shownSince = FrameTime::Real();
  // OnEnable clears animating, so the node is switched on before that flag is set below.
  GetNode().SetActive(true);
  GetNode().MoveToLastSibling();
  SetShown(true);
  if (!animator) return;
  animating = true;
  animator->Play(kOpenState);
}

void NavigationItem::Close() {
  itemSaved = false;
  meantToBeHidden = true;
  if (memoryType == MemoryPopupType::Cached) GetNode().MoveToFirstSibling();
  if (animator) {
    animating = true;
    animator->Play(kCloseState);
  } else {
    GetNode().SetActive(false);
    OnCloseAnimationEnds();
  }
}

void NavigationItem::CloseWithoutWaitingForAnimation() {
  // Only the look goes at once: with an animator the close state still plays, and the close
  // callback waits for its end.
  SetShown(false);
  Close();
}

void NavigationItem::Save() {
  itemSaved = true;
  meantToBeHidden = true;
  if (animator)
    animator->Play(kCloseState);
  else
    Log::Warning("ON CLOSE : No animator attached to Navigation Item");
}

void NavigationItem::OnOpenAnimationEnds() {
  animating = false;
  // Emptied before it runs, so a callback that sets a new one does not lose it.
  std::exchange(onOpenCallback, nullptr)();
}

void NavigationItem::OnCloseAnimationEnds() {
  animating = false;
  const bool disposable = memoryType == MemoryPopupType::Disposable;
  if (!disposable) {
    SetShown(false);
    // Still on the stack: the node stays active, and the close callback is kept for the real
    // close.
    if (itemSaved) return;
  }
  OnClose();
  // The callback may have opened this very popup again.
  if (IsDestroyed() || !meantToBeHidden) return;
  GetNode().SetActive(false);
  // Its art would otherwise stay for the idle time, beside whatever opens next.
  Sprite::ReleaseUndrawnSince(shownSince);
  // A covered copy is kept, because ReOpen needs it.
  if (disposable && !itemSaved) GetNode().Destroy();
}

void NavigationItem::OnClose() { std::exchange(onCloseCallback, nullptr)(); }

void NavigationItem::SetShown(bool shown) {
  if (!canvasGroup) return;
  canvasGroup->alpha = shown ? 1 : 0;
  canvasGroup->interactable = shown;
  canvasGroup->blocksRaycasts = shown;
}
