/*
 * Collects line segments for the current run and hands them to the renderer in two parts: those
 * for the depth test as copies, to be placed among the scene, and the rest drawn directly on top.
 * Both parts, and the adding of lines, go through `LiveLines`, which clears out expired lines the
 * first time it is called in a frame.
 */
#include "engine/render/debug_lines.h"

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "platform/run_state.h"

namespace {

constexpr float kWidth = 2;

enum class Space { Screen, OverWorld, InWorld };

struct Line : DebugLines::Segment {
  Space space;
  double until;
};

struct Lines {
  std::vector<Line> all;
  int64_t sweptFrame = -1;
  Color overlayColor;
};

std::vector<Line>& LiveLines() {
  Lines& lines = RunState<Lines>();
  // Sweeping once a frame is what lets a line of zero seconds be seen: it is due as soon as it is
  // added, but stays until the first call in the next frame.
  if (std::exchange(lines.sweptFrame, FrameTime::Frame()) != FrameTime::Frame())
    std::erase_if(lines.all, [](const Line& line) { return line.until <= FrameTime::Real(); });
  return lines.all;
}

}  // namespace

void DebugLines::InWorld(Vec3 from, Vec3 to, Color color, float seconds, bool depthTest) {
  const Space space = depthTest ? Space::InWorld : Space::OverWorld;
  LiveLines().push_back({{from, to, color}, space, FrameTime::Real() + seconds});
}

void DebugLines::OnScreen(Vec2 from, Vec2 to, Color color, float seconds) {
  LiveLines().push_back({{Vec3(from, 0), Vec3(to, 0), color}, Space::Screen, FrameTime::Real() + seconds});
}

void DebugLines::Overlay(Vec3 from, Vec3 to) { InWorld(from, to, OverlayColor()); }
Color DebugLines::OverlayColor() { return RunState<Lines>().overlayColor; }
void DebugLines::SetOverlayColor(Color color) { RunState<Lines>().overlayColor = color; }

void DebugLines::Segment::DrawInWorld(Painter& painter) const {
  // Puts the origin at the line's start, so the line itself runs from 0 to `to - from`.
  Mat4 atStart(1);
  atStart[3] = Vec4(from, 1);
  painter.SetTransform(atStart);
  painter.SetTint({});
  painter.SetBlend(Blend::Normal);
  // Keeps the width the same on screen: at 100 pixels per unit, 2 pixels are 0.02 units. Without a
  // positive scale there is no width to work out, and nothing is drawn.
  if (const float pixels = painter.PixelsPerUnit(); pixels > 0)
    painter.Line(Vec3(0), to - from, kWidth / pixels, color);
}

std::vector<DebugLines::Segment> DebugLines::DepthTested() {
  std::vector<Segment> segments;
  for (const Line& line : LiveLines())
    if (line.space == Space::InWorld) segments.push_back(line);
  return segments;
}

// Expects a painter that works in pixels, as world lines are projected here, through the main
// camera. Without one they are left out.
void DebugLines::DrawOnTop(Painter& painter) {
  for (const Line& line : LiveLines()) {
    if (line.space == Space::InWorld) continue;
    if (line.space == Space::Screen) {
      painter.Line(line.from, line.to, kWidth, line.color);
    } else if (const Camera* camera = Camera::Main()) {
      const Vec3 from = camera->WorldToScreen(line.from), to = camera->WorldToScreen(line.to);
      // A line with an end level with the camera or behind it is dropped whole, not clipped, since
      // that end has no usable place on the screen.
      if (from.z > 0 && to.z > 0) painter.Line(from, to, kWidth, line.color);
    }
  }
}
