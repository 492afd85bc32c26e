/*
 * Two routes to a rating share one choice of page. RateMeManager passes the page to the store's
 * review prompt, while RateMePopUpLogic acts on the popup's answer: it may open the page, may
 * record that the question is settled, and then closes the popups.
 */
#include "services/sharing/rate_me.h"

#include "engine/data/describe.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/store_review.h"
#include "services/hub/vesk.h"
#include "services/keys/keys_file.h"
#include "services/popups/popup_navigation_controller.h"

REGISTER_TYPE(RateMeManager);
REGISTER_TYPE(RateMePopUpLogic);

namespace {

constexpr int kRateNow = 0;
constexpr int kNever = 2;

// Any device that does not report Android gets the iOS page. OnWake picks the logo by the same
// test, so logo and page agree.
std::string RatingPage() { return Device::IsAndroid() ? KeysFile::RateURL_Android : KeysFile::RateURL_IOS; }

}  // namespace

void RateMeManager::Describe(Type<RateMeManager>& type) {
  type.Operation("CallPopup", &RateMeManager::CallPopup);
}

void RateMeManager::CallPopup() { StoreReview::Ask(RatingPage()); }

void RateMePopUpLogic::Describe(Type<RateMePopUpLogic>& type) {
  type.Field("iosStoreLogo", &RateMePopUpLogic::iosStoreLogo);
  type.Field("androidStoreLogo", &RateMePopUpLogic::androidStoreLogo);
  type.Operation("RateMeAnswer", &RateMePopUpLogic::RateMeAnswer);
}

void RateMePopUpLogic::OnWake() {
  androidStoreLogo->SetActive(Device::IsAndroid());
  iosStoreLogo->SetActive(!Device::IsAndroid());
}

void RateMePopUpLogic::RateMeAnswer(int value) {
  if (value == kRateNow) Desktop::OpenUrl(RatingPage());
  // Answer 0 opens the page and stores 1, answer 2 just stores 1, and answer 1 matches neither
  // test, so the preference stays as it was.
  if (value == kRateNow || value == kNever) Preferences::SetInt(kAnsweredKey, 1);
  Vesk::PopUp()->CloseAll();
}
