#pragma once

#include "engine/core/component.h"
#include "game/taps/picture_camera_status.h"
#include "platform/picture.h"

class Animator;
class CanvasGroup;
class RawImage;
class UiRect;

// The instant camera, on an overlay canvas. The player frames part of the island and takes a photo, which
// starts black, develops as it is shaken, and can then be shared.
class PictureCamera : public Component, public PictureCameraStatus {
 public:
  static void Describe(Type<PictureCamera>& type);

  void ShowCamera();
  void TakePicture() { Start(Expose()); }
  void ShakePicture();
  void SharePicture();
  void HideCamera() { Start(PutCameraAway()); }
  void HidePicture() { Start(PutPictureAway()); }

  void OnUpdate() override;

 private:
  Routine Expose();
  Routine PutCameraAway();
  Routine PutPictureAway();
  Picture CaptureFrame() const;
  void ShowFrame(bool show);
  void ShowPhotoButtons(bool show);

  Handle<UiRect> pictureArea;
  Handle<Node> topRaycastBlocker;
  Handle<Node> pictureUI;
  Handle<Animator> pictureAnimator;
  Handle<Node> photoShareBTN;
  Handle<Node> photoCloseBTN;
  Handle<RawImage> photoTexture;
  Handle<Node> tapHand;
  // Shown until the photo has developed.
  Handle<Node> shakeCaption;
  // The main camera draws the HUD too, which has no place in a photo.
  Handle<CanvasGroup> canvasToHide;
  // In play time; 0 or less means never.
  double showHandAt = -1;
  Picture pictureTexture;
  int step = 0;
  int shakesToShow = 5;
};
