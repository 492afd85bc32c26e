#pragma once

#include "engine/core/component.h"

class Animator;
class CanvasGroup;
class PopupNavigationController;
class UiRect;

enum class MemoryPopupType {
  // Belongs to the scene and is used again.
  Cached,
  // A loaded copy, destroyed once it has closed.
  Disposable,
};

// The root of anything shown on the popup stack. Its animator plays the states "open" and "close", which
// report their ends through the links in nav_item_links.h; without an animator it opens and closes at once. A
// subclass that overrides a step calls its base's too.
class NavigationItem : public Component {
 public:
  using OpenCloseEvent = Action;

  static constexpr std::string_view kOpenState = "open";
  static constexpr std::string_view kCloseState = "close";

  static void Describe(Type<NavigationItem>& type);

  // Replaces both. Each runs once and is then forgotten.
  void SetOpenCloseCallbacks(OpenCloseEvent onOpen, OpenCloseEvent onClose);

  // For authored buttons: pops this popup, if it is the top one.
  void Dismiss();

  // For the navigator; everyone else pushes and pops.
  virtual void Open();
  virtual void Close();
  virtual void CloseWithoutWaitingForAnimation();
  // Hides it under another popup, and brings it back.
  virtual void Save();
  void ReOpen();
  // Popped, or closed with all the others. Being covered is not leaving.
  virtual void OnLeftStack() {}

  virtual void OnOpenAnimationEnds();
  virtual void OnCloseAnimationEnds();
  // Runs the close callback now.
  void OnClose();

  // From a Close or Save until the next Open or ReOpen.
  bool IsMeantToBeHidden() const { return meantToBeHidden; }
  // May be null.
  ::CanvasGroup* CanvasGroup() const;

  void OnWake() override;
  void OnEnable() override;

  MemoryPopupType memoryType = MemoryPopupType::Cached;
  // The navigator that handed it out.
  Handle<PopupNavigationController> controller;
  bool animating = false;

 protected:
  NavigationItem() = default;

  Handle<UiRect> rectTransform;
  Handle<Animator> animator;
  // Covered by another popup, and still on the stack.
  bool itemSaved = false;

 private:
  void ComeToFront();
  void SetShown(bool shown);

  OpenCloseEvent onOpenCallback;
  OpenCloseEvent onCloseCallback;
  Handle<::CanvasGroup> canvasGroup;
  bool meantToBeHidden = false;
  // A FrameTime::Real().
  double shownSince = 0;
};
