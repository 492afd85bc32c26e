#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/handle.h"

class NavigationItem;

// Rides on a state of a popup's animator and tells the popup when that state is left.
class NavItemLink : public StateBehaviour {
 public:
  void SetNavItem(Handle<NavigationItem> value) { item = value; }

 protected:
  Handle<NavigationItem> item;
};

class NavItemOpenLink : public NavItemLink {
 public:
  void OnLeave(Animator& animator) override;
};

class NavItemCloseLink : public NavItemLink {
 public:
  void OnLeave(Animator& animator) override;
};
