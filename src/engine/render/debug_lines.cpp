#include "engine/render/debug_lines.h"

#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "platform/run_state.h"

namespace {

constexpr float kWidth = 2;

struct Line {
  Vec3 from, to;
  Color color;
  bool inWorld;
  double until;
};

struct Lines {
  std::vector<Line> all;
  int64_t sweptFrame = -1;
};

std::vector<Line>& LiveLines() {
  Lines& lines = RunState<Lines>();
  if (std::exchange(lines.sweptFrame, FrameTime::Frame()) != FrameTime::Frame())
    std::erase_if(lines.all, [](const Line& line) { return line.until <= FrameTime::Real(); });
  return lines.all;
}

}  // namespace

void DebugLines::InWorld(Vec3 from, Vec3 to, Color color, float seconds) {
  LiveLines().push_back({from, to, color, true, FrameTime::Real() + seconds});
}

void DebugLines::OnScreen(Vec2 from, Vec2 to, Color color, float seconds) {
  LiveLines().push_back({Vec3(from, 0), Vec3(to, 0), color, false, FrameTime::Real() + seconds});
}

void DebugLines::Draw(Painter& painter) {
  for (const Line& line : LiveLines()) {
    if (!line.inWorld) {
      painter.Line(line.from, line.to, kWidth, line.color);
    } else if (const Camera* camera = Camera::Main()) {
      const Vec3 from = camera->WorldToScreen(line.from), to = camera->WorldToScreen(line.to);
      if (from.z > 0 && to.z > 0) painter.Line(from, to, kWidth, line.color);
    }
  }
}
