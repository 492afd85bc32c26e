// The script commands that bring the player back to a story: reminders, badges and the checklist.

#include "dialogue/activity/activity_command.h"
#include "dialogue/activity/spawned_activity.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "game/manager/reminders.h"
#include "game/taps/dialog_alerts.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

// Plans a reminder for tomorrow, at about the hour when that islander is out.
class SetActivityNotification : public Command {
 public:
  using TriggerName = Reminders::TriggerName;
  using Tiers = Reminders::Tiers;

  static void Describe(Type<SetActivityNotification>& type) {
    type.Field("name", &SetActivityNotification::name).Field("tier", &SetActivityNotification::tier);
  }

  CommandInfo Info() const override {
    return {"Quenlow", "Set Activity Notification", "Call a notification designed specifically for a Story."};
  }
  Color GetButtonColor() const override { return Color::FromBytes(217, 170, 255); }

  void OnEnter() override {
    Log::Debug("<color=lime>USING SetActivityNotification!!!</color>");
    const DateTime now = Clock::Now();
    // Only Tier1 of a named trigger is put off until tomorrow. Any other choice stores the present
    // moment as its date.
    const bool waits = tier == Tiers::Tier1 && name != TriggerName::None;
    // The whole hours lead into the first hour of tomorrow and keep the present minutes. At 15:20,
    // nine hours give 00:20, and 800 minutes more give 13:40.
    const DateTime due = waits ? now.AddHours(24 - now.Hour()).AddMinutes(MinutesIntoTomorrow()) : now;
    // The key comes from name and tier, so running the command again with the same pair replaces
    // the earlier date.
    Preferences::SetString(Reminders::KeyOf(name, tier), due.ToString());
    Log::Debug("{}, today: {}", TypeName(), now.ToString());
    Log::Debug("{}, nextActivityDate: {}", TypeName(), due.ToString());
    Continue();
  }

 private:
  // Both values are minutes: 780 is 13 hours into the day. The random part starts at 1, so the
  // result is later than `earliest`.
  static int Around(int earliest, int spread) { return earliest + Random::Range(1, spread + 1); }

  // At these two stages, the story rests for a day or two.
  static int FriendshipExtra(std::string_view variable) {
    constexpr int kDay = 24 * 60;
    // Read when the command runs, so the delay follows the friendship of that moment: 3 adds 1440
    // minutes, 5 adds 2880, and any other value adds none.
    const int friendship = SaveManager::GetPersistentVariable<int>("Friendship", variable);
    if (friendship == 3) return kDay;
    return friendship == 5 ? 2 * kDay : 0;
  }

  // Each case gives the start of a window and its width in minutes. Store and Gigi start at 480,
  // eight hours into the day, and may fall up to about five hours later.
  int MinutesIntoTomorrow() const {
    switch (name) {
      case TriggerName::Daisy:
        return Around(780, 179);
      case TriggerName::Boaris:
        // The extra is made of whole days, so the hour stays the same: at friendship 3, 800
        // minutes become 2240, which is 13:20 one day later.
        return Around(780, 179) + FriendshipExtra("Friendship_1_Boaris");
      case TriggerName::Store:
      case TriggerName::Gigi:
        return Around(480, 299);
      case TriggerName::Dazi:
        return Around(1200, 119) + FriendshipExtra("Friendship_4_Dazi");
      case TriggerName::Gogo:
        return Around(600, 59);
      // OnEnter doesn't ask for None. The case completes the switch, which has no default label,
      // so a compiler can warn when a new trigger is given no window.
      case TriggerName::None:
        break;
    }
    return 0;
  }

  TriggerName name = TriggerName::None;
  Tiers tier = Tiers::None;
};
REGISTER_TYPE(SetActivityNotification);

enum class AlertAction { ShowOnce, SetAlertAsPermanent, HideOnce, DiscardPermanent };
DESCRIBE_ENUM(AlertAction, ShowOnce, SetAlertAsPermanent, HideOnce, DiscardPermanent);

class ShowAlertDialog : public ActivityCommand {
 public:
  static void Describe(Type<ShowAlertDialog>& type) {
    type.Base<ActivityCommand>();
    type.Field("action", &ShowAlertDialog::action);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Activity", "Dialog Alert",
            "This command sets to show or hide the Alert Dialog of the current Activity."};
  }

 private:
  // The permanent pair works by id alone, whether or not the activity is spawned. ShowOnce and
  // HideOnce need its node, and do nothing when the activity or its DialogAlertOwner is absent.
  void Act() override {
    const std::string id = std::to_string(activityId);
    if (action == AlertAction::SetAlertAsPermanent) return DialogAlerts::MakePermanent(id);
    if (action == AlertAction::DiscardPermanent) return DialogAlerts::Discard(id);

    const NActivityController* activity = SpawnedActivity(activityId);
    // Only ShowOnce and HideOnce get this far, so anything but ShowOnce means hide.
    if (auto* owner = activity ? activity->GetNode().Get<DialogAlertOwner>() : nullptr)
      owner->ShowDialogAlert(action == AlertAction::ShowOnce, id);
  }

  AlertAction action = AlertAction::ShowOnce;
};
REGISTER_TYPE(ShowAlertDialog);

// clang-format off
enum class AvailableCharacters {
  // Keep these names in step with the DESCRIBE_ENUM below. EnableCharacterForTaskList saves the
  // name and not the number, so renaming a character no longer matches what players have already
  // stored.
  Gigi, Boaris, Daisy, Gogo, Dazi, Tiki, Otto, Mumu, Axolotl, Platy, Wawa, Bubu, Brad, Gomi, Pigmeos, Eyessac,
  Beach
};
// clang-format on
DESCRIBE_ENUM(AvailableCharacters, Gigi, Boaris, Daisy, Gogo, Dazi, Tiki, Otto, Mumu, Axolotl, Platy, Wawa,
              Bubu, Brad, Gomi, Pigmeos, Eyessac, Beach);

class EnableCharacterForTaskList : public Command {
 public:
  static void Describe(Type<EnableCharacterForTaskList>& type) {
    type.Field("character", &EnableCharacterForTaskList::character).Shorthand("character");
  }

  CommandInfo Info() const override {
    return {"Quenlow", "Enable character for task list",
            "This command enable a character to be shown in the task list."};
  }

  void OnEnter() override {
    constexpr std::string_view kKey = "AvailableCharactersInTaskList";
    // The names run together in one text: after "Gigi", enabling Otto stores "GigiOtto". Enabling
    // a character twice adds the name twice.
    Preferences::SetString(kKey, Preferences::GetString(kKey).append(EnumName(character)));
    Continue();
  }

 private:
  AvailableCharacters character = AvailableCharacters::Gigi;
};
REGISTER_TYPE(EnableCharacterForTaskList);
