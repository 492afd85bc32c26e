/*
 * Takes a picture in one of three ways and shares it with a random stock line followed by the
 * component's own text. The screen and area shots pose the scene, let ScreenTaker call ImageTaken,
 * then flash, undo the pose and share. The second-camera shot does no posing and draws its own
 * camera into a texture instead. OnFirstFrame has to run before a shot, since it fills the
 * messages and finds the main camera.
 */
#include "services/sharing/ruz_take_screenshot_and_share.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "platform/random.h"
#include "services/keys/keys_file.h"
#include "services/localisation/localisation.h"
#include "services/sharing/flash_effect.h"
#include "services/sharing/screen_taker.h"
#include "services/sharing/social_share.h"

REGISTER_TYPE(RUZTakeScreenshotAndShare);

void RUZTakeScreenshotAndShare::Describe(Type<RUZTakeScreenshotAndShare>& type) {
  using Self = RUZTakeScreenshotAndShare;
  type.Field("goToHide", &Self::goToHide).Field("goToShow", &Self::goToShow);
  type.Field("canvasToHide", &Self::canvasToHide).Field("screeenShotArea", &Self::screeenShotArea);
  type.Field("toShare", &Self::toShare).Field("toDisableAtEnd", &Self::toDisableAtEnd);
  type.Field("screenshotCamera", &Self::screenshotCamera);
  type.Operation("TakeScreenshot", &Self::TakeScreenshot);
  type.Operation("TakeRectScreenshot", &Self::TakeRectScreenshot);
  type.Operation("TakeSecondCameraScreenShot", &Self::TakeSecondCameraScreenShot);
}

RUZTakeScreenshotAndShare::RUZTakeScreenshotAndShare()
    : toShare(ReroRarededed::KeysFile::DefaultShareText.Value()) {}

void RUZTakeScreenshotAndShare::OnFirstFrame() {
  // Indexes 0 to 4 give the keys Share_Screen_1 to Share_Screen_5. The texts are looked up once,
  // and PickMessage draws from these copies.
  for (int i = 0; i < SocialShareState::kScreenMessages; ++i)
    messagesScreen.push_back(Localisation::Text(SocialShareState::ScreenMessageKey(i)));
  mainCamera = Camera::Main();
}

void RUZTakeScreenshotAndShare::TakeScreenshot() {
  // The pose comes first: the capture waits for the end of the frame and so sees the nodes as they
  // are set here.
  SetPosing(true);
  ScreenTaker::instance()->CaptureScreen({this, &RUZTakeScreenshotAndShare::ImageTaken},
                                         TextureFormat::RGB24);
}

void RUZTakeScreenshotAndShare::TakeRectScreenshot() {
  SetPosing(true);
  // The area is dereferenced, so it must be set for this kind of shot, unlike the entries of the
  // lists, where SetPosing skips empty ones.
  ScreenTaker::instance()->CaptureRect(*screeenShotArea, {this, &RUZTakeScreenshotAndShare::ImageTaken},
                                       TextureFormat::RGB24, mainCamera.Get());
}

// Ending the pose sets fixed values and does not restore earlier ones: a group that stood at alpha
// 0.5 comes back at 1, and each node in goToShow is switched off.
void RUZTakeScreenshotAndShare::SetPosing(bool posing) {
  for (const Handle<Node>& node : goToHide)
    if (node) node->SetActive(!posing);
  for (const Handle<Node>& node : goToShow)
    if (node) node->SetActive(posing);
  for (const Handle<CanvasGroup>& group : canvasToHide) {
    if (!group) continue;
    group->alpha = posing ? 0 : 1;
    group->interactable = !posing;
  }
}

std::string RUZTakeScreenshotAndShare::PickMessage() const {
  return Random::Pick(messagesScreen) + " " + toShare;
}

// Takes the picture by value, because the routine runs on after the callback that lent it has
// returned. The flash starts once the picture exists, so it is not in it, and the pose lasts until
// the flash is over.
Routine RUZTakeScreenshotAndShare::FlashAndShare(Picture texture) {
  co_await FlashEffect::instance()->MakeFlashCo();
  SetPosing(false);
  SocialShareState::ShareMedia(PickMessage(), texture, toDisableAtEnd);
}

Routine RUZTakeScreenshotAndShare::ShareSecondCamera() {
  const glm::ivec2 size(screenshotCamera->ScreenSize());
  screenshotCamera->GetNode().SetActive(true);
  // A second share begun meanwhile may let go of the member first.
  const std::shared_ptr<Texture> target = renderTexture = Texture::Target(size.x, size.y);
  screenshotCamera->target = target;
  // A camera screen size of 1080 by 1920 gives a target of the same size and an orthographic size
  // of 1920.
  screenshotCamera->orthographicSize = static_cast<float>(size.y);
  co_await FlashEffect::instance()->MakeFlashCo();
  co_await EndOfFrame();

  // A minimised or headless run has drawn no frame.
  screenshotCamera->RenderTo(*target);
  SocialShareState::ShareMedia(PickMessage(), InFormat(target->Read(), TextureFormat::RGB24));
  // By now the pixels have been read into a picture, so the sheet does not depend on the texture;
  // the local pointer holds it until the routine ends.
  screenshotCamera->target = renderTexture = nullptr;
  screenshotCamera->GetNode().SetActive(false);
  // ShareManager switches the main camera off before it starts this shot, so it is switched on
  // again here.
  if (mainCamera) mainCamera->SetEnabled(true);
}
