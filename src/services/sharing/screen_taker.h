#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "platform/picture.h"

class Camera;
class UiRect;

enum class TextureFormat { RGB24, RGBA32 };

// A picture without alpha is opaque.
Picture InFormat(Picture picture, TextureFormat format);

// Takes a picture of the screen, or of a part of it, at the end of the frame.
class ScreenTaker : public Component {
 public:
  using Taken = Callback<void(const Picture&)>;

  // The first that woke.
  static Handle<ScreenTaker> instance();

  void CaptureScreen(Taken callback, TextureFormat format);
  // As the main camera shows it, whichever camera is given.
  void CaptureRect(const UiRect& screenArea, Taken callback, TextureFormat format, const Camera* camera);
  // In screen pixels from the bottom left.
  void CaptureRect(Vec2 screenMin, Vec2 screenMax, Taken callback, TextureFormat format,
                   const Camera* camera);
  // Without a camera the area is taken to be on an overlay.
  void CaptureRectPerspective(const UiRect& screenArea, Taken callback, TextureFormat format,
                              const Camera* camera);

  void OnWake() override;

 private:
  Routine Capture(Vec2 screenMin, Vec2 screenMax, Taken callback, TextureFormat format);
};
