/*
 * Reads the battery once per enabling of the popup, while a routine keeps rewriting the clock text
 * until the popup is disabled.
 */
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "framework/save/save_manager.h"
#include "game/daily_reward/daily_reward_popup.h"
#include "platform/clock.h"
#include "platform/device.h"

// Dresses the menu popup as a phone: it shows the device's battery and time, and offers the arcade if that is
// open.
class MainMenuPopupController : public Component {
 public:
  static void Describe(Type<MainMenuPopupController>& type) {
    using Self = MainMenuPopupController;
    type.Field("dayTime", &Self::dayTime).Field("batteryLifeImage", &Self::batteryLifeImage);
    type.Field("lowBatteryColor", &Self::lowBatteryColor).Field("fullBatteryColor", &Self::fullBatteryColor);
    type.Field("arcadeButtonContainer", &Self::arcadeButtonContainer);
    type.Operation("OpenDailyReward", &Self::OpenDailyReward);
  }

  void OpenDailyReward() { DailyRewardPopup::Show(); }

  void OnEnable() override {
    const float battery = Device::BatteryLevel();
    batteryLifeImage->SetFillAmount(battery);
    // The level is a fraction and the limit itself counts as enough: 0.19 gets the low colour, 0.2
    // the full one.
    batteryLifeImage->SetColor(battery < kLowBattery ? lowBatteryColor : fullBatteryColor);
    arcadeButtonContainer->SetActive(SaveManager::GetPersistentVariable("System", "ShowArcadeButton", true));
    Start(KeepTime());
  }

  // KeepTime never returns by itself, so it is stopped here, and OnEnable starts a new one the
  // next time.
  void OnDisable() override { StopAllRoutines(); }

 private:
  static constexpr float kLowBattery = 0.2f;

  Routine KeepTime() {
    while (true) {
      dayTime->SetText(Clock::Now().ToString("HH:mm"));
      // Minutes are the finest unit shown, so looking twice a second keeps the text at most about
      // half a second behind.
      co_await Seconds(0.5);
    }
  }

  Handle<TextView> dayTime;
  Handle<Image> batteryLifeImage;
  Color lowBatteryColor;
  Color fullBatteryColor;
  Handle<Node> arcadeButtonContainer;
};

REGISTER_TYPE(MainMenuPopupController);
