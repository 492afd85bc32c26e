/*
 * Cuts a region out of the drawn screen and passes it to a callback. The public calls settle on
 * two corners in screen pixels and start Capture, which waits for the end of the frame, crops and
 * delivers. InFormat is also used by the sharing code that reads pictures from a camera's target.
 */
#include "services/sharing/screen_taker.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "platform/run_state.h"

REGISTER_TYPE(ScreenTaker);

Picture InFormat(Picture picture, TextureFormat format) {
  // A picture keeps its alpha channel in both formats: RGB24 sets it to 255 throughout, and RGBA32
  // leaves the pixels untouched.
  if (format == TextureFormat::RGB24)
    for (Pixel& pixel : std::span(picture.Data(), static_cast<size_t>(picture.Width()) * picture.Height()))
      pixel.a = 255;
  return picture;
}

Handle<ScreenTaker> ScreenTaker::instance() { return RunState<Handle<ScreenTaker>>(); }

void ScreenTaker::OnWake() {
  if (!instance()) RunState<Handle<ScreenTaker>>() = this;
}

void ScreenTaker::CaptureScreen(Taken callback, TextureFormat format) {
  Start(Capture(Vec2(0), Screen::Size(), std::move(callback), format));
}

void ScreenTaker::CaptureRect(const UiRect& screenArea, Taken callback, TextureFormat format, const Camera*) {
  CaptureRectPerspective(screenArea, std::move(callback), format, Camera::Main());
}

void ScreenTaker::CaptureRect(Vec2 screenMin, Vec2 screenMax, Taken callback, TextureFormat format,
                              const Camera*) {
  Start(Capture(screenMin, screenMax, std::move(callback), format));
}

void ScreenTaker::CaptureRectPerspective(const UiRect& screenArea, Taken callback, TextureFormat format,
                                         const Camera* camera) {
  const auto onScreen = [camera](Vec3 point) { return Vec2(camera ? camera->WorldToScreen(point) : point); };
  const std::array<Vec3, 4> corners = screenArea.WorldCorners();
  // Corners 0 and 2 lie opposite each other and are passed as minimum and maximum. They are
  // projected now, while the pixels are read at the end of the frame, so the area must already be
  // in place.
  Start(Capture(onScreen(corners[0]), onScreen(corners[2]), std::move(callback), format));
}

Routine ScreenTaker::Capture(Vec2 screenMin, Vec2 screenMax, Taken callback, TextureFormat format) {
  co_await EndOfFrame();
  const glm::ivec2 corner(glm::round(screenMin));
  // The difference is rounded, not each corner: from 10.4 to 20.6 the corner is 10 and the size
  // 10.
  const glm::ivec2 size(glm::round(screenMax - screenMin));
  const Picture screen = Screen::Capture();
  // The crop counts rows from the top, but the corner is measured from the bottom. On a screen
  // 1080 high, a corner at 100 with a height of 300 starts at row 680.
  callback(InFormat(screen.Cropped(corner.x, screen.Height() - corner.y - size.y, size.x, size.y), format));
}
