#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Painter;

// A second base for a component that a canvas draws in its node's rectangle.
class Graphic {
 public:
  virtual ~Graphic() = default;

  // The painter comes with the node's transform and the tint of the groups above.
  virtual void Paint(Painter& painter, const Rect& area) = 0;

  // The whole rectangle then takes hits, however transparent it is.
  bool takesPointer = true;
};

// A graphic of one colour, which multiplies whatever it shows.
class ColoredGraphic : public Component, public Graphic {
 public:
  static void Describe(Type<ColoredGraphic>& type);

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }

  void OnWake() override;

 private:
  Color color;
};

// Confines the drawing and the hits of its node's branch to the node's rectangle.
class UiClip final : public Component {};
