/*
 * Drives the photo flow by switching parts of the UI on and off. ShowCamera puts up the frame,
 * Expose swaps it for the print and captures the screen, and ShakePicture brightens the print
 * until the share and close buttons appear. The waits run in routines, so ShowCamera and the
 * Escape key stop them all before they set a new state. Progress between calls lives in step and
 * showHandAt, and OnUpdate turns the latter into the hint hand.
 */
#include "world/photo/picture_camera.h"

#include "engine/animation/animator.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/menu_controller.h"
#include "services/hub/interface_sound.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

namespace {
constexpr int kPhotoPixels = 512;
constexpr double kSecondsToFirstHint = 8;
constexpr double kSecondsToNextHint = 5;

Color Grey(float level) { return {level, level, level, 1}; }
}  // namespace

REGISTER_TYPE(PictureCamera);

void PictureCamera::Describe(Type<PictureCamera>& type) {
  using Self = PictureCamera;
  type.Field("pictureArea", &Self::pictureArea)
      .Field("topRaycastBlocker", &Self::topRaycastBlocker)
      .Field("pictureUI", &Self::pictureUI)
      .Field("pictureAnimator", &Self::pictureAnimator)
      .Field("photoShareBTN", &Self::photoShareBTN)
      .Field("photoCloseBTN", &Self::photoCloseBTN)
      .Field("photoTexture", &Self::photoTexture)
      .Field("tapHand", &Self::tapHand)
      .Field("shakeCaption", &Self::shakeCaption)
      .Field("canvasToHide", &Self::canvasToHide)
      .Field("shakesToShow", &Self::shakesToShow);
  type.Operation("ShowCamera", &Self::ShowCamera)
      .Operation("TakePicture", &Self::TakePicture)
      .Operation("ShakePicture", &Self::ShakePicture)
      .Operation("SharePicture", &Self::SharePicture)
      .Operation("HideCamera", &Self::HideCamera)
      .Operation("HidePicture", &Self::HidePicture);
}

void PictureCamera::ShowCamera() {
  // A photo still being put away would switch the camera off again.
  StopAllRoutines();
  SetCameraStatus(true);
  Vesk::PopUp()->CloseAll();
  ShowFrame(true);
  pictureUI->SetActive(false);
  ShowPhotoButtons(false);
  tapHand->SetActive(false);
  showHandAt = -1;
  photoTexture->SetColor(Grey(0));
  shakeCaption->SetActive(true);
  step = 0;
}

Routine PictureCamera::Expose() {
  PlayInterfaceSound("CAMERA_SHUTTER");
  co_await Seconds(0.15);
  // This switches off the node of pictureArea, but CaptureFrame still reads its position and size
  // below to know what was framed.
  ShowFrame(false);
  pictureUI->SetActive(true);
  showHandAt = FrameTime::Scaled() + kSecondsToFirstHint;
  co_await EndOfFrame();
  pictureTexture = CaptureFrame();
  photoTexture->texture = Texture::FromPicture(pictureTexture);
}

Picture PictureCamera::CaptureFrame() const {
  // The old alpha is kept and put back, so a HUD that was already faded stays as it was.
  const float hudAlpha = std::exchange(canvasToHide->alpha, 0.f);
  const Picture screen = Screen::CaptureWithoutOverlays();
  canvasToHide->alpha = hudAlpha;

  const float scale = GetNode().Scale().x;
  const glm::ivec2 corner(Vec2(pictureArea->GetNode().Position()) + pictureArea->LocalRect().min * scale);
  const glm::ivec2 size(pictureArea->Size() * scale);
  // Positions count up from the bottom of the screen, while the crop counts rows from the top. On
  // a screen 1080 high, a frame 500 high whose lower edge is at 200 starts at row 380.
  const int top = screen.Height() - corner.y - size.y;
  return screen.Cropped(corner.x, top, size.x, size.y).Rescaled(kPhotoPixels, kPhotoPixels);
}

void PictureCamera::ShakePicture() {
  // Shakes after the last needed one change nothing, so the print can't go past full brightness or
  // bring its buttons up again.
  if (++step > shakesToShow) return;
  pictureAnimator->Trigger("Shake");
  // The grey tints the photo. With five shakes to go, the third gives 3 / 5 = 0.6 and the fifth
  // gives 1, which shows the picture's own colours.
  photoTexture->SetColor(Grey(static_cast<float>(step) / static_cast<float>(shakesToShow)));
  const bool developed = step == shakesToShow;
  if (developed) ShowPhotoButtons(true);
  shakeCaption->SetActive(!developed);
  showHandAt = developed ? -1 : FrameTime::Scaled() + kSecondsToNextHint;
  PlayInterfaceSound("PIC_SHAKE");
  tapHand->SetActive(false);
}

void PictureCamera::SharePicture() { MenuController::instance()->ShareScreenshot(pictureTexture, ""); }

Routine PictureCamera::PutCameraAway() {
  co_await Seconds(0.1);
  ShowFrame(false);
  pictureUI->SetActive(false);
  SetCameraStatus(false);
}

Routine PictureCamera::PutPictureAway() {
  ShowPhotoButtons(false);
  tapHand->SetActive(false);
  // Without this, OnUpdate could switch the hand back on during the second that the closing
  // animation takes.
  showHandAt = -1;
  pictureAnimator->Trigger("Close");
  co_await Seconds(1);
  pictureUI->SetActive(false);
  SetCameraStatus(false);
}

void PictureCamera::OnUpdate() {
  if (Input::WasPressed(Key::Escape) && cameraStatus()) {
    // Or a shutter that was just pressed would bring its photo up afterwards.
    StopAllRoutines();
    // Both are started because the frame or the print may be up. The shorter routine clears the UI
    // and the status after 0.1 seconds, and the longer one repeats that at the end of its second.
    HideCamera();
    HidePicture();
  }
  if (showHandAt > 0 && showHandAt < FrameTime::Scaled()) tapHand->SetActive(true);
}

void PictureCamera::ShowFrame(bool show) {
  pictureArea->GetNode().SetActive(show);
  topRaycastBlocker->SetActive(show);
}

void PictureCamera::ShowPhotoButtons(bool show) {
  photoShareBTN->SetActive(show);
  photoCloseBTN->SetActive(show);
}
