#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/data/resources.h"
#include "engine/ui/graphic.h"

class Canvas;
class CanvasGroup;
class TextView;

// Draws its points in pairs, as separate lines, in a canvas.
class LineDrawing : public ColoredGraphic {
 public:
  static void Describe(Type<LineDrawing>& type);

  LineDrawing() { takesPointer = false; }
  void Paint(Painter& painter, const Rect& area) override;

  std::vector<Vec2> points;

 private:
  float width = 4;
};

// The crosshair under one finger. It fades when the finger lifts, and stays for the next.
class TouchPoint : public Component {
 public:
  static void Describe(Type<TouchPoint>& type);

  // In canvas units, from the bottom left. `hide` leaves only the marker.
  void SetPoint(float halfWidth, float halfHeight, float x, float y, bool hide);
  void SetCrossColor(Color color) { Line->SetColor(color); }
  void Desapair();

  void OnWake() override;
  void OnDisable() override;

 private:
  Routine FadeOut();

  Handle<LineDrawing> Line;
  Handle<Node> Pointer;
  Handle<Node> Text;
  bool visible = false;
  RoutineHandle Fade;
  Handle<CanvasGroup> CanvasG;
};

// The testers' overlay that follows every finger and tells the resolution and the frame rate. It must start
// active, and hides itself.
class PointerInput : public Component {
 public:
  static void Describe(Type<PointerInput>& type);
  static Handle<PointerInput> Instance();
  // Without `details` there are only markers: no lines, coordinates or frame rate.
  static void SetActive(bool show, bool details);

  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnAfterUpdate() override;

 private:
  void Measure();
  TouchPoint& CrosshairOf(int finger);

  std::array<Color, 10> crossColors{{{0, 0, 0},
                                     {0, 0, 1},
                                     {0, 1, 1},
                                     {0.5f, 0.5f, 0.5f},
                                     {0, 1, 0},
                                     {0.5f, 0.5f, 0.5f},
                                     {1, 0, 1},
                                     {1, 0, 0},
                                     {1, 1, 1},
                                     {1, 0.92156863f, 0.015686275f}}};
  Template<TouchPoint> CrossPointer;
  // By finger.
  std::vector<Handle<TouchPoint>> Lines;
  // True shows the details, despite the name.
  bool OnlyPointers = false;
  Handle<Canvas> canvas;
  // Those that were down in the last frame.
  std::vector<int> fingers;
  // Half the canvas.
  float screenH = 0, screenW = 0;
  // Canvas units to a pixel.
  float Base = 1;
  Handle<TextView> txtFps;
  float updateRateSeconds = 4;
  int frameCount = 0;
  float dt = 0;
  float fps = 0;
};
