/*
 * Follows each finger with a crosshair and shows the resolution and frame rate. After each update
 * PointerInput compares the touches with the fingers of the last frame, fades the crosshairs of
 * lifted ones and moves the others. Touches are scaled by Base from pixels to canvas units, and
 * TouchPoint then shifts them so that zero is the centre. OnFirstFrame publishes the overlay, and
 * SetActive does nothing before that.
 */
#include "cheats/overlays/pointer_input.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/text/text_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"
#include "platform/window.h"

namespace {

constexpr float kFadesPerSecond = 6;

struct TheOverlay {
  Handle<PointerInput> instance;
};

}  // namespace

void LineDrawing::Describe(Type<LineDrawing>& type) {
  type.Base<ColoredGraphic>();
  type.Field("points", &LineDrawing::points).Field("width", &LineDrawing::width);
}

REGISTER_TYPE(LineDrawing);

void LineDrawing::Paint(Painter& painter, const Rect&) {
  // Testing i + 1 copes with an empty list and skips an odd last point: five points give two
  // lines.
  for (size_t i = 0; i + 1 < points.size(); i += 2)
    painter.Line(Vec3(points[i], 0), Vec3(points[i + 1], 0), width, GetColor());
}

void TouchPoint::Describe(Type<TouchPoint>& type) {
  type.Field("Line", &TouchPoint::Line)
      .Field("Pointer", &TouchPoint::Pointer)
      .Field("Text", &TouchPoint::Text);
}

REGISTER_TYPE(TouchPoint);

void TouchPoint::OnWake() { CanvasG = &GetNode().GetOrAdd<CanvasGroup>(); }

// Hiding the overlay ends a fade halfway.
void TouchPoint::OnDisable() {
  visible = false;
  if (CanvasG) CanvasG->alpha = 0;
}

void TouchPoint::SetPoint(float halfWidth, float halfHeight, float x, float y, bool hide) {
  // Needed when the crosshair was hidden or is fading; a fade left running would go on lowering
  // alpha.
  if (!visible) {
    Fade.Stop();
    visible = true;
    CanvasG->alpha = 1;
  }
  // On a canvas of 800 x 600, (500, 200) becomes (100, -100): one line runs across at y = -100,
  // the other down at x = 100.
  const Vec2 touch(x - halfWidth, y - halfHeight);
  Line->SetEnabled(!hide);
  Line->points = {{halfWidth, touch.y}, {-halfWidth, touch.y}, {touch.x, halfHeight}, {touch.x, -halfHeight}};
  Pointer->SetLocalPosition(Vec3(touch, 0));
  Text->SetActive(!hide);
  Text->Get<TextView>()->SetText(NumberText::Format(touch.x, "0.#") + " X " +
                                 NumberText::Format(touch.y, "0.#"));
}

void TouchPoint::Desapair() {
  if (!visible) return;
  visible = false;
  Fade = Start(FadeOut());
}

Routine TouchPoint::FadeOut() {
  float faded = 0;
  while (CanvasG->alpha > 0) {
    // At 60 frames a second each frame adds 0.1, so the fade takes about a sixth of a second.
    faded += FrameTime::Delta() * kFadesPerSecond;
    CanvasG->alpha = std::clamp(1 - faded, 0.f, 1.f);
    co_await NextFrame();
  }
}

void PointerInput::Describe(Type<PointerInput>& type) {
  type.Field("CrossPointer", &PointerInput::CrossPointer).Field("txtFps", &PointerInput::txtFps);
  type.Field("updateRateSeconds", &PointerInput::updateRateSeconds);
}

REGISTER_TYPE(PointerInput);

Handle<PointerInput> PointerInput::Instance() { return RunState<TheOverlay>().instance; }

void PointerInput::SetActive(bool show, bool details) {
  const Handle<PointerInput> overlay = Instance();
  if (!overlay) return;
  Log::Info("Touch overlay: {}", overlay->GetNode().Path());
  overlay->txtFps->TextNode().SetActive(details);
  overlay->GetNode().SetActive(show);
  overlay->OnlyPointers = details;
}

void PointerInput::OnFirstFrame() {
  // Measure reads canvas, and the log line reads the screenH that Measure sets, so this order
  // matters.
  canvas = Canvas::Of(GetNode());
  GetNode().SetActive(false);
  Measure();
  Log::Info("Canvas height {}, screen height {}", screenH * 2, Screen::Size().y);
  RunState<TheOverlay>().instance = this;
}

void PointerInput::Measure() {
  const Vec2 size = canvas->GetNode().Get<UiRect>()->Size();
  screenW = size.x / 2;
  screenH = size.y / 2;
  // A canvas 1080 high on a screen of 2160 pixels gives 0.5, so pixel 400 is canvas unit 200.
  Base = size.y / Screen::Size().y;
}

void PointerInput::OnUpdate() {
  ++frameCount;
  // Unscaled, so a changed game speed does not distort the frame rate. At an update rate of 4 the
  // figure is renewed about every quarter of a second.
  dt += FrameTime::UnscaledDelta();
  if (dt > 1 / updateRateSeconds) {
    fps = static_cast<float>(frameCount) / dt;
    frameCount = 0;
    dt -= 1 / updateRateSeconds;
  }
  txtFps->SetText(fmt::format("{} x {} @ {}Hz {} FPS", Screen::Size().x, Screen::Size().y,
                              Window::RefreshRate(), NumberText::Format(fps, "0.0")));
}

void PointerInput::OnAfterUpdate() {
  // The window may have been resized.
  Measure();
  // What this leaves in fingers has been lifted: {0, 1} with only 1 still touching leaves 0.
  for (const Touch& touch : Input::Touches()) std::erase(fingers, touch.finger);
  for (const int lifted : fingers) CrosshairOf(lifted).Desapair();
  fingers.clear();
  for (const Touch& touch : Input::Touches()) {
    const Vec2 point = touch.position * Base;
    CrosshairOf(touch.finger).SetPoint(screenW, screenH, point.x, point.y, !OnlyPointers);
    fingers.push_back(touch.finger);
  }
}

TouchPoint& PointerInput::CrosshairOf(int finger) {
  // Fills the gaps as well: if finger 2 comes first, three crosshairs are made. Colours repeat
  // after the tenth.
  while (std::ssize(Lines) <= finger) {
    TouchPoint& crosshair = Instantiate(*CrossPointer, &GetNode());
    crosshair.SetCrossColor(crossColors[Lines.size() % crossColors.size()]);
    Lines.emplace_back(&crosshair);
  }
  return *Lines[finger];
}
