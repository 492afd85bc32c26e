/*
 * Keeps a Toggle, the stored preference and the notification manager in step. The preference sets
 * the toggle each time the component is enabled; a change of the toggle registers or unregisters,
 * then stores the new state and swaps the two status nodes.
 */
#include "engine/data/describe.h"
#include "engine/ui/toggle.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "services/hub/vesk.h"
#include "services/notifications/notification_manager.h"

// The settings' switch for reminders. It sits beside a Toggle.
class ToggleNotifications : public Component {
 public:
  static void Describe(Type<ToggleNotifications>& type) {
    type.Field("statusOn", &ToggleNotifications::statusOn)
        .Field("statusOff", &ToggleNotifications::statusOff);
  }

  void OnWake() override {
    _toggleBox = GetNode().Get<Toggle>();
    _toggleBox->onValueChanged.Add(this, &ToggleNotifications::Switch);
  }

  void OnEnable() override {
    // Silently, so that showing the stored choice does not run Switch and register or unregister
    // again.
    _toggleBox->SetOnSilently(Preferences::GetInt(NotificationManager::kSwitchKey, 1) == 1);
    ShowStatus();
  }

 private:
  void Switch(bool on) {
    Log::Debug("Toggle value : {}", NumberText::Format(on));
    if (on) {
      Vesk::Notifications()->RegisterNotificationTypes();
    } else {
      Vesk::Notifications()->UnRegisterFromNotifications();
    }
    Preferences::SetInt(NotificationManager::kSwitchKey, on ? 1 : 0);
    ShowStatus();
  }

  void ShowStatus() const {
    // With either node missing, neither is touched.
    if (!statusOn || !statusOff) return;
    statusOn->SetActive(_toggleBox->IsOn());
    statusOff->SetActive(!_toggleBox->IsOn());
  }

  Handle<Toggle> _toggleBox;
  Handle<Node> statusOn;
  Handle<Node> statusOff;
};

REGISTER_TYPE(ToggleNotifications);
