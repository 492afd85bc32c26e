#pragma once

#include "engine/core/component.h"

class CanvasGroup;

// The pin that floats over the world and opens the offerwall. It keeps out of the tutorial and of diary
// reveals.
class FloatingOW : public Component {
 public:
  static void Describe(Type<FloatingOW>& type);
  // Empty until the pin has woken.
  static Handle<FloatingOW> instance();

  void ShowPin(bool value);
  void OpenOfferwall();

  void OnWake() override;

 private:
  void ShowUnless(bool busy);

  Handle<CanvasGroup> pinGroup;
};
