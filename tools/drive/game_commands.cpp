// Getting into the game, and the reminders that it leaves behind.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/local_notifications.h"

namespace {

// Taps through the splash, if there is one.
void EnterGame(Driver& driver, Words) {
  // The wait comes before each tap, so a game that is already in a scene gets no tap at all. After
  // the thirtieth tap there is one more wait before the command gives up.
  constexpr int kMostTaps = 30;
  for (int taps = 0; !driver.WaitUntil([] { return NSceneManager::CurrentScene() != nullptr; }, 2); ++taps) {
    if (taps == kMostTaps) throw LineFailure("expected the game to start, found that it did not");
    Finger::Tap(driver, {10, 10});
  }
}

// The numbers are compared as text, so a script must write 3, since "03" would not match.
Finding CountReminders(Driver&, Words words) {
  const std::string count = std::to_string(LocalNotifications::Scheduled().size());
  return {count == words[0], count + " reminders"};
}

// The date may stop short, as in "2030-03-11 14".
Finding FindReminder(Driver&, Words words) {
  Finding finding{false, "the reminders"};
  for (const LocalNotification& reminder : LocalNotifications::Scheduled()) {
    const std::string date = reminder.fireDate.ToString();
    // Both parts must hold for the same reminder. The text may stand anywhere in the body, but the
    // date counts only from its start: "14:00" alone finds nothing.
    const bool matches = reminder.body.find(words[0]) != std::string::npos && date.starts_with(words[1]);
    if (matches) return {true, reminder.body + " at " + date};
    // Each reminder passed over is listed, so a failure shows what was scheduled instead.
    finding.found += fmt::format("\n  {} {}", date, reminder.body);
  }
  return finding;
}

const DriveCommand kCommands[] = {{"enter-game", EnterGame}};

const DriveCondition kConditions[] = {
    {"reminders COUNT", CountReminders},
    {"reminder TEXT at DATE", FindReminder},
};

}  // namespace
