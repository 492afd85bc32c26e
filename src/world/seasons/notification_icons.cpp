#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "narrative/scenes/n_scene_object.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/log.h"

// Shows a badge once a saved date has come. It looks whenever it is enabled, and never during the tutorial.
class NotificationIconOnEnable : public Component {
 public:
  static void Describe(Type<NotificationIconOnEnable>& type) {
    type.Field("dateString", &NotificationIconOnEnable::dateString);
    type.Field("dateNotificationIcon", &NotificationIconOnEnable::dateNotificationIcon);
  }

  void OnEnable() override { dateNotificationIcon->SetActive(IsDue()); }

 protected:
  // The name of a variable in "Dates".
  std::string dateString;
  Handle<Node> dateNotificationIcon;

 private:
  bool IsDue() const {
    if (!TutorialManager::Finished(TutorialKeys::FinishTutorial) || dateString.empty()) return false;
    const auto* finalDate = SaveManager::GetPersistentVariableBase("Dates", dateString);
    if (finalDate && finalDate->IdType() == Quenlow::ReroRarededed::TypeData::DateTime)
      return finalDate->GetValue<DateTime>() <= NTimeManager::CurrentTime();
    Log::Error("{} waits for Dates/{}, which is not a date", GetNode().Path(), dateString);
    return false;
  }
};

// The same on a button, whose tap answers the badge for good. It goes when the button is next shown.
class NotificationIconOnEnableAndRemove : public NotificationIconOnEnable {
  using Self = NotificationIconOnEnableAndRemove;

 public:
  void OnEnable() override {
    NotificationIconOnEnable::OnEnable();
    if (!dateNotificationIcon->IsActive() || hasSubscribed) return;
    hasSubscribed = true;
    btn = GetNode().Get<Button>();
    if (btn) btn->onClick.Add(this, &Self::RemoveNotificationIcon);
  }

  void RemoveNotificationIcon() {
    SaveManager::SetPersistentVariable("Dates", dateString, DateTime::Max());
    if (btn) btn->onClick.Remove(this, &Self::RemoveNotificationIcon);
  }

 private:
  bool hasSubscribed = false;
  Handle<Button> btn;
};

// A scene object that adds nothing to its base.
class NotificationAppearSetterSceneObject : public NSceneObject {};

REGISTER_TYPE(NotificationIconOnEnable);
REGISTER_TYPE(NotificationIconOnEnableAndRemove);
REGISTER_TYPE(NotificationAppearSetterSceneObject);
