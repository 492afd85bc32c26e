/*
 * Gives each coloured graphic a rectangle when it wakes, since the canvas walk paints only nodes
 * that have one.
 */
#include "engine/ui/graphic.h"

#include "engine/data/describe.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(UiClip);

void ColoredGraphic::Describe(Type<ColoredGraphic>& type) {
  type.Field("color", &ColoredGraphic::color).Field("takesPointer", &ColoredGraphic::takesPointer);
  type.Operation("SetAlpha", &ColoredGraphic::SetAlpha);
}

void ColoredGraphic::OnWake() { GetNode().GetOrAdd<UiRect>(); }
