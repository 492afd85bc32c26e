/*
 * Gives the hub one place to share from. Each screenshot operation is passed to the
 * RUZTakeScreenshotAndShare component set for it, which takes the picture and shares it by itself.
 * A picture made elsewhere goes straight to SocialShareState and is then reported to analytics. On
 * waking, it also sets the popup that presents a saved picture.
 */
#include "services/sharing/share_manager.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"
#include "services/analytics/analytics_manager.h"
#include "services/sharing/ruz_take_screenshot_and_share.h"
#include "services/sharing/saved_picture_popup.h"
#include "services/sharing/social_share.h"

REGISTER_TYPE(ShareManager);

void ShareManager::Describe(Type<ShareManager>& type) {
  type.Field("rectTransform", &ShareManager::rectTransform);
  type.Field("mainScreenshot", &ShareManager::mainScreenshot);
  type.Field("secondCameraRUZ", &ShareManager::secondCameraRUZ);
  type.Field("secondCamera", &ShareManager::secondCamera);
  type.Operation("TakeFullScreenshoot", &ShareManager::TakeFullScreenshoot);
  type.Operation("TakeRectTransformScreenshoot", &ShareManager::TakeRectTransformScreenshoot);
  type.Operation("TakeSecondCameraScreenshoot", &ShareManager::TakeSecondCameraScreenshoot);
}

void ShareManager::OnWake() { ShareSheet::SetPresenter(SavedPicturePopup::Present); }

void ShareManager::TakeFullScreenshoot() { mainScreenshot->TakeScreenshot(); }

void ShareManager::TakeRectTransformScreenshoot() { rectTransform->TakeRectScreenshot(); }

void ShareManager::TakeSecondCameraScreenshoot() {
  // The main camera is off just for the shot; ShareSecondCamera switches it on again as its last
  // step.
  if (Camera* main = Camera::Main()) main->SetEnabled(false);
  secondCamera->GetNode().SetActive(true);
  secondCameraRUZ->TakeSecondCameraScreenShot();
}

void ShareManager::ShareMediaDefaultMessage(const Picture& texture, int ID) {
  // Sends the bare toShare text, without the random stock line that PickMessage puts in front of
  // it for a screenshot.
  ShareMediaCustomMessage(mainScreenshot->toShare, texture, ID);
}

void ShareManager::ShareMediaCustomMessage(const std::string& text, const Picture& texture, int ID) {
  SocialShareState::ShareMedia(text, texture);
  // Sent without looking at the sheet's result, so the event counts shares that were asked for,
  // not ones completed.
  AnalyticsManager::SendEvents("ShareIntent", {{"UIToShare", ID}});
}
