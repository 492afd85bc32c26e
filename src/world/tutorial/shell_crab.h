#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

class Animator;

// A crab on the way to the shell farm. It calls the camera over, gives up one shell and digs itself in.
class ShellCrab : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<ShellCrab>& type);

  void OnWake() override;
  void OnFirstFrame() override;
  void OnPointerClick(PointerEvent& event) override;

  Event<> onHideStart;
  Event<> onHideFinish;

 private:
  void Hide();

  bool touched = false;
  Handle<Animator> animator;
};
