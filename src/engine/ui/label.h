#pragma once

#include "engine/text/text_view.h"
#include "engine/ui/arranger.h"
#include "engine/ui/graphic.h"

// Text in its node's rectangle. It lets the pointer through unless told otherwise.
class Label : public Component, public TextView, public Graphic, public Arranger {
 public:
  static void Describe(Type<Label>& type);
  Label() { takesPointer = false; }

  // Marks stale the fitted labels whose text has changed.
  static void NoticeChanges();

  // Height makes the rectangle as tall as the text wrapped to its width.
  void SetFit(Fit value);

  Component& AsComponent() override { return *this; }
  void Paint(Painter& painter, const Rect& area) override { Draw(painter, area); }
  void OnWake() override;
  void OnEnable() override { SetFit(fit); }
  void OnDisable() override;

 private:
  void Arrange() override;

  Fit fit = Fit::None;
  TextFormat fitted;
};
