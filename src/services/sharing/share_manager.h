#pragma once

#include <string>

#include "engine/core/component.h"

class Camera;
class Picture;
class RUZTakeScreenshotAndShare;

// The hub's sharing service: the three kinds of screenshot, and the sharing of a picture made elsewhere.
class ShareManager : public Component {
 public:
  static void Describe(Type<ShareManager>& type);

  void TakeFullScreenshoot();
  void TakeRectTransformScreenshoot();
  void TakeSecondCameraScreenshoot();

  // `ID` tells analytics which screen the share came from.
  void ShareMediaDefaultMessage(const Picture& texture, int ID);
  void ShareMediaCustomMessage(const std::string& text, const Picture& texture, int ID);

  void OnWake() override;

  Handle<RUZTakeScreenshotAndShare> rectTransform;

 private:
  Handle<RUZTakeScreenshotAndShare> mainScreenshot;
  Handle<RUZTakeScreenshotAndShare> secondCameraRUZ;
  Handle<Camera> secondCamera;
};
