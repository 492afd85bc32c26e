#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/picture.h"

class Camera;
class CanvasGroup;
class Texture;
class UiRect;

// One way of sharing a screen: what to hide for the picture, what to take it of, and what to say with it.
class RUZTakeScreenshotAndShare : public Component {
 public:
  static void Describe(Type<RUZTakeScreenshotAndShare>& type);
  RUZTakeScreenshotAndShare();

  void TakeScreenshot();
  void TakeRectScreenshot();
  void TakeSecondCameraScreenShot() { Start(ShareSecondCamera()); }
  void ImageTaken(const Picture& texture) { Start(FlashAndShare(texture)); }

  void OnFirstFrame() override;

  // Follows the message.
  std::string toShare;
  Handle<UiRect> screeenShotArea;

 private:
  void SetPosing(bool posing);
  std::string PickMessage() const;
  Routine FlashAndShare(Picture texture);
  Routine ShareSecondCamera();

  std::vector<Handle<Node>> goToHide;
  std::vector<Handle<Node>> goToShow;
  std::vector<Handle<CanvasGroup>> canvasToHide;
  std::vector<std::string> messagesScreen;
  Handle<CanvasGroup> toDisableAtEnd;
  Handle<Camera> screenshotCamera;
  Handle<Camera> mainCamera;
  std::shared_ptr<Texture> renderTexture;
};
