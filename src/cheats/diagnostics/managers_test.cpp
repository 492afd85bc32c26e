// The buttons of the developer scene "Managers".

#include "cheats/overlays/pointer_input.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "framework/web/reward_response.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "services/ads/tool_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/tool_audio_manager.h"
#include "services/hub/vesk.h"
#include "services/notifications/notification_manager.h"
#include "services/particles/particle_controller.h"
#include "services/popups/confirmation_popup.h"
#include "services/popups/modal_with_close_popup.h"
#include "services/popups/popup_navigation_controller.h"
#include "services/sharing/rate_me.h"
#include "services/sharing/share_manager.h"
#include "services/support/game_services_manager.h"

namespace {

// Shared by the two advert components. Only completion is logged; the placement's reward is
// ignored and nothing is paid.
void TryVideo(const std::string& placementName) {
  const auto report = [](const Quenlow::CentrilizedManager::PlacementReward&, bool completed) {
    Log::Info("Video Reward: {}", NumberText::Format(completed));
  };
  Vesk::Ads()->ShowVideoAd(report, placementName);
}

// The three callbacks mark the stages of one advert in the log. The flag given on closing is
// dropped.
void TryInterstitial() {
  Vesk::Ads()->LoadInterstitial([] { Log::Info("Interstitial loaded"); },
                                [] { Log::Info("Interstitial shown"); },
                                [](bool) { Log::Info("Interstitial closed"); });
}

// PopTop and CloseAll are free functions, so popups can take them as callbacks without holding on
// to the component.
void PopTop() { Vesk::PopUp()->PopNavigationItem(); }
void CloseAll() { Vesk::PopUp()->CloseAll(); }

}  // namespace

// There is no store to ask.
struct StoreContryDetection {
  // A fixed answer, so GetCountry shows USA whatever the device's region.
  static std::string GetISOStoreCountry() { return "USA"; }
};

// Two buttons for adverts.
class test : public Component {
 public:
  static void Describe(Type<test>& type) {
    type.Operation("onClickRewarded", &test::onClickRewarded);
    type.Operation("onClickInstertitial", &test::onClickInstertitial);
  }

  void onClickRewarded(const std::string& placementName) { TryVideo(placementName); }
  void onClickInstertitial() { TryInterstitial(); }
};

// Tries each of the hub's services by hand.
class ManagersTest : public Component {
 public:
  static void Describe(Type<ManagersTest>& type);

  void CallRateMePopup() { Vesk::RateMe()->CallPopup(); }
  void CallNotification() {
    Vesk::Notifications()->CreateNotification(30, "Custom Notification 01", "Rerorarededed");
  }
  void TakeScreenshoot() { Vesk::Share()->TakeFullScreenshoot(); }
  void TakePortionShoot() { Vesk::Share()->TakeRectTransformScreenshoot(); }
  void TakeSecondCameraShoot() { Vesk::Share()->TakeSecondCameraScreenshoot(); }
  void StartGameServices() { Vesk::GameServices()->InitServices(); }

  void TestAudioManager() { Vesk::AudioManager()->PlaySoundFromCollection(ACollectionType::Miaus); }
  void PlayBGM(const std::string& musicName) { Vesk::AudioManager()->PlayMusic(musicName); }
  void StopAll() { Vesk::AudioManager()->StopMusic(); }
  // Each of these two buttons passes the other's id to TakeOver and keeps the new one for itself,
  // so pressing them in turn hands the music back and forth from the point reached.
  void PlayAdaptiveSoundOne() { adaptiveAudio01 = TakeOver("Adaptive01", adaptiveAudio02); }
  void PlayAdaptiveTwo() { adaptiveAudio02 = TakeOver("Adaptive02", adaptiveAudio01); }

  void ShowVideoAd(const std::string& placementName) { TryVideo(placementName); }
  void ShowInterstitial() { TryInterstitial(); }
  void ShowOfferwall() { Vesk::Ads()->ShowOfferwall(); }
  void ShowSurveyWall() {
    Vesk::Ads()->LoadSurvey([] { Log::Info("Survey opened"); }, [] { Log::Info("Survey closed"); });
  }
  void OnVideoAvaible(bool avaible);
  void ShowSurveyButton(bool value) { surveyButton->SetInteractable(value); }
  void ShowHotSurveyTag(bool value) { hotSurveyTag->SetActive(value); }
  void SurveyReward(int value) { Log::Info("Survey rewarded: {}", value); }

  void OpenSimpleAlert() { OpenAlertByName("LanguageModalPopup"); }
  void OpenAlertByName(const std::string& name);
  // The answer Yes starts a chain: OnConfirmationAccept puts a modal on top, and its accept button
  // leads to OnModalConfirm, whose popup closes everything.
  void OpenConfirmAlert() { Ask("Anuncio", "¿Quieres ver un anuncio?"); }
  void OnConfirmationAccept();
  void OnModalConfirm();
  void OpenGeneralPopup(const std::string& popupname);
  // Only the texts differ from OpenConfirmAlert, so Yes here leads into the same chain of popups.
  void GetCountry() { Ask("Pais", StoreContryDetection::GetISOStoreCountry()); }

  void TestPointers(bool status) { PointerInput::SetActive(status, false); }
  void LogLoginEvent() {
    if (Quenlow::CentrilizedManager::AnalyticsManager::AnalyticsInitialized())
      Vesk::Analytics()->EventLogin();
  }
  void LogCloudEvent() {}
  void TestSpawnParticles();
  void TestSaveManagerOnItem();
  void OnPasswordSuccess(const Quenlow::Http::RewardResponse& reply);
  void OnPasswordError() { Log::Info("Password Error"); }

  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  static uint64_t TakeOver(std::string_view music, uint64_t playing);
  void Ask(const std::string& title, const std::string& message);

  // The video handles may be left empty, though without the button the title is never written
  // either. The two survey handles are required, since OnFirstFrame uses them with no null test.
  Handle<Button> videoAdButton;
  Handle<TextView> videoAdTitle;
  Handle<Button> surveyButton;
  Handle<Node> hotSurveyTag;
  Sprite targetSprite;
  // Ids returned by PlayAdaptiveSound, 0 until the button for that track is first pressed.
  // Starting one track leaves the other's old id in place.
  uint64_t adaptiveAudio01 = 0, adaptiveAudio02 = 0;
};

REGISTER_TYPE(test);
REGISTER_TYPE(ManagersTest);

// The strings are the names under which members are registered, so a changed spelling here breaks
// whatever refers to the old one. Handlers for advert events and popup buttons are left out
// because the code hooks them up itself.
void ManagersTest::Describe(Type<ManagersTest>& type) {
  using Self = ManagersTest;
  type.Field("videoAdButton", &Self::videoAdButton).Field("videoAdTitle", &Self::videoAdTitle);
  type.Field("surveyButton", &Self::surveyButton).Field("hotSurveyTag", &Self::hotSurveyTag);
  type.Field("targetSprite", &Self::targetSprite);
  type.Operation("CallRateMePopup", &Self::CallRateMePopup);
  type.Operation("CallNotification", &Self::CallNotification);
  type.Operation("TakeScreenshoot", &Self::TakeScreenshoot);
  type.Operation("TakePortionShoot", &Self::TakePortionShoot);
  type.Operation("TakeSecondCameraShoot", &Self::TakeSecondCameraShoot);
  type.Operation("StartGameServices", &Self::StartGameServices);
  type.Operation("TestAudioManager", &Self::TestAudioManager);
  type.Operation("PlayBGM", &Self::PlayBGM);
  type.Operation("StopAll", &Self::StopAll);
  type.Operation("PlayAdaptiveSoundOne", &Self::PlayAdaptiveSoundOne);
  type.Operation("PlayAdaptiveTwo", &Self::PlayAdaptiveTwo);
  type.Operation("ShowVideoAd", &Self::ShowVideoAd);
  type.Operation("ShowInterstitial", &Self::ShowInterstitial);
  type.Operation("ShowOfferwall", &Self::ShowOfferwall);
  type.Operation("ShowSurveyWall", &Self::ShowSurveyWall);
  type.Operation("OpenSimpleAlert", &Self::OpenSimpleAlert);
  type.Operation("OpenAlertByName", &Self::OpenAlertByName);
  type.Operation("OpenConfirmAlert", &Self::OpenConfirmAlert);
  type.Operation("OpenGeneralPopup", &Self::OpenGeneralPopup);
  type.Operation("GetCountry", &Self::GetCountry);
  type.Operation("TestPointers", &Self::TestPointers);
  type.Operation("LogLoginEvent", &Self::LogLoginEvent);
  type.Operation("LogCloudEvent", &Self::LogCloudEvent);
  type.Operation("TestSpawnParticles", &Self::TestSpawnParticles);
  type.Operation("TestSaveManagerOnItem", &Self::TestSaveManagerOnItem);
}

void ManagersTest::OnFirstFrame() {
  // Outside development builds, and if there is a title, the video button starts off and waits for
  // an availability event. In a development build it keeps the state the scene gave it.
  if (!Device::IsDevelopment() && videoAdTitle) OnVideoAvaible(false);
  const auto ads = Vesk::Ads();
  ads->onVideoAdAvaible.Add(this, &ManagersTest::OnVideoAvaible);
  ads->onSurveyAvailable.Add(this, &ManagersTest::ShowSurveyButton);
  ads->onHotSurveyAvailable.Add(this, &ManagersTest::ShowHotSurveyTag);
  ads->onSurveyRewardReceived.Add(this, &ManagersTest::SurveyReward);
  // Both survey controls start off, and the availability events joined above switch them on.
  ShowSurveyButton(false);
  ShowHotSurveyTag(false);
}

void ManagersTest::OnDisable() {
  const auto ads = Vesk::Ads();
  // The adverts service may already be gone when this component is disabled; there is then nothing
  // to leave. Otherwise each subscription made in OnFirstFrame needs its own removal below.
  if (!ads) return;
  ads->onVideoAdAvaible.RemoveAllOf(this);
  ads->onSurveyAvailable.RemoveAllOf(this);
  ads->onHotSurveyAvailable.RemoveAllOf(this);
  ads->onSurveyRewardReceived.RemoveAllOf(this);
}

// The button follows the event's flag while the label asks the adverts service afresh, so the two
// can differ if availability has just changed.
void ManagersTest::OnVideoAvaible(bool avaible) {
  if (!videoAdButton) return;
  videoAdButton->SetInteractable(avaible);
  if (videoAdTitle)
    videoAdTitle->SetText("Reward Avaible : " + NumberText::Format(Vesk::Ads()->IsAdAvaible()));
}

// Asks how far the playing track has got and starts the new one from there: if the first stands at
// 12.5, then 12.5 is passed on, along with the old id. The time has to be read before the new
// sound begins, which holds because it is an argument of that call.
uint64_t ManagersTest::TakeOver(std::string_view music, uint64_t playing) {
  const auto audio = Vesk::AudioManager();
  return audio->PlayAdaptiveSound(music, audio->GetCurrentTimeForAdaptiveAudio(playing), true, playing);
}

void ManagersTest::OpenAlertByName(const std::string& name) {
  auto* popup = Vesk::PopUp()->GetPopup<ModalPopup>(name);
  if (!popup) return;
  popup->SetOnAccept(PopTop);
  Vesk::PopUp()->PushNavigationItem(popup);
}

void ManagersTest::Ask(const std::string& title, const std::string& message) {
  auto* popup = Vesk::PopUp()->GetPopup<ConfirmationPopup>();
  if (!popup) return;
  popup->Title()->SetText(title);
  popup->Message()->SetText(message);
  popup->CancelTitle()->SetText("No");
  popup->AcceptTitle()->SetText("Yes");
  // Accept does not pop this popup: its handler pushes the next one over it. Cancel steps back by
  // one.
  popup->SetOnAccept({this, &ManagersTest::OnConfirmationAccept});
  popup->SetOnCancel(PopTop);
  Vesk::PopUp()->PushNavigationItem(popup);
}

void ManagersTest::OnConfirmationAccept() {
  auto* popup = Vesk::PopUp()->GetPopup<ModalPopup>();
  if (!popup) return;
  popup->Title()->SetText("Modal Dialog");
  popup->Message()->SetText(
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore "
      "et "
      "dolore magna aliqua. ");
  popup->SetOnAccept({this, &ManagersTest::OnModalConfirm});
  Vesk::PopUp()->PushNavigationItem(popup);
}

// This is the third popup pushed on the accepting path, and none of the handlers has popped one.
// Both answers therefore close the whole stack, where PopTop would take away a single popup.
void ManagersTest::OnModalConfirm() {
  auto* popup = Vesk::PopUp()->GetPopup<ConfirmationPopup>();
  if (!popup) return;
  popup->SetOnAccept(CloseAll);
  popup->SetOnCancel(CloseAll);
  Vesk::PopUp()->PushNavigationItem(popup);
  popup->SetOpenCloseCallbacks({}, {});
  // The texts are written after the push, so the popup is already on the stack while it is being
  // filled, the reverse of Ask.
  popup->Title()->SetText("From Resources");
  popup->Message()->SetText("Item dinamicaly instantiated from resources");
  popup->AcceptTitle()->SetText("OK");
  popup->CancelTitle()->SetText("Buuu");
}

void ManagersTest::OpenGeneralPopup(const std::string& popupname) {
  auto* popup = Vesk::PopUp()->GetPopup<ModalWithClosePopup>(popupname);
  if (!popup) return;
  popup->SetOnAccept(PopTop);
  popup->SetonClose(PopTop);
  Vesk::PopUp()->PushNavigationItem(popup);
}

// Only the show of a payment: ten icons fly to the coins, starting one unit further along z than
// this node, and no balance is written here.
void ManagersTest::TestSpawnParticles() {
  Vesk::ParticleController()->SpawnBunch(10, GetNode().Position() + Vec3(0, 0, 1), targetSprite,
                                         ParticleController::eParticleTarget::coins, 0.05f);
}

void ManagersTest::TestSaveManagerOnItem() {
  const auto* item = InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, 2);
  if (!item) return;
  Log::Info("Last value {}", item->GetUnitsFromSaveManager());
  // Adds to the saved count of item 2, not to a test value; the reads on either side let the log
  // show the step.
  item->AddPersistent(1);
  Log::Info("New Value {}", item->GetUnitsFromSaveManager());
}

// Logs the first bundle and ignores the rest, without paying any. The test for an empty list has
// to precede front(), which needs at least one element. Absent texts are logged as empty.
void ManagersTest::OnPasswordSuccess(const Quenlow::Http::RewardResponse& reply) {
  if (reply.bundles.empty()) return;
  const auto& bundle = reply.bundles.front();
  Log::Info("Success : {}", bundle.reward_name.value_or(""));
  Log::Info("Quantity : {}", bundle.quantity);
  Log::Info("Message : {}", bundle.reply.value_or(""));
}
