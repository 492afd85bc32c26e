/*
 * Starts video ads, interstitials and the offerwall from buttons, and shows how they ended as a
 * numbered line. Outcomes come back through callbacks that end in Report, while SetReady and
 * SetFailing only write settings. Credit from the offerwall arrives by an event, which
 * OnFirstFrame subscribes to.
 */
#include <fmt/format.h>

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "framework/save/save_manager.h"
#include "platform/settings.h"
#include "services/ads/offerwall_popup.h"
#include "services/ads/tool_ads_manager.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"

// What the buttons of the developer scene "Ads" do. Outcomes are numbered, so one that came twice would show.
class AdsDemo : public Component {
 public:
  // The button methods have no other caller in the class, so a new one needs its entry here.
  static void Describe(Type<AdsDemo>& type) {
    type.Field("report", &AdsDemo::report).Field("currency", &AdsDemo::currency);
    type.Operation("Video", &AdsDemo::Video).Operation("Interstitial", &AdsDemo::Interstitial);
    type.Operation("Offers", &AdsDemo::Offers);
    type.Operation("SetReady", &AdsDemo::SetReady).Operation("SetFailing", &AdsDemo::SetFailing);
  }

  void OnFirstFrame() override { Vesk::Ads()->onOfferwallCreditAvaible.Add(this, &AdsDemo::OnCredit); }

 private:
  void Video(const std::string& placement) { Vesk::Ads()->ShowVideoAd({this, &AdsDemo::OnVideo}, placement); }

  void Interstitial() {
    const auto onClosed = [this](bool closed) { Report(closed ? "interstitial closed" : "no interstitial"); };
    // Shown from a callback of the load, not right after the load is asked for.
    Vesk::Ads()->LoadInterstitial([] { Vesk::Ads()->ShowInterstitial(); }, {}, {this, onClosed});
  }

  void Offers() {
    auto* popup = Vesk::PopUp()->GetPopup<OfferwallPopup>("Offerwall_Popup");
    // Accepting and closing both just pop the popup; a credit is reported by OnCredit.
    const Action pop = [] { Vesk::PopUp()->PopNavigationItem(); };
    popup->SetOnAccept(pop);
    popup->SetonClose(pop);
    Vesk::PopUp()->PushNavigationItem(popup);
  }

  void SetReady(bool ready) { Settings::Set("ads.ready", ready ? "true" : "false"); }
  void SetFailing(bool failing) { Settings::Set("ads.failing", failing ? "true" : "false"); }

  void OnVideo(const PlacementReward& reward, bool completed) {
    // Without completion the reward may be empty, so it is not read.
    Report(completed ? fmt::format("{} paid {} {}", reward.PlacementName, reward.Amount, reward.Type)
                     : "no reward");
  }

  void OnCredit(const ToolAdsManager::PayOperation& pay, int amount) {
    // `currency` must name a variable of the save, as the result is dereferenced at once.
    pay(*SaveManager::FindVariable(currency), amount);
    Report(fmt::format("the offerwall paid {}", amount));
  }

  // The count rises before it is printed: "1: no reward", then "2: no reward".
  void Report(std::string_view outcome) { report->SetText(fmt::format("{}: {}", ++outcomes, outcome)); }

  Handle<TextView> report;
  std::string currency;
  int outcomes = 0;
};

REGISTER_TYPE(AdsDemo);
