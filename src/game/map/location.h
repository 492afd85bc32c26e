#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "narrative/rules/n_activity_sm_variable.h"

class Checker;

// A badge on a place of the map, which shows once a saved date has come.
struct LocationNotification {
  static void Describe(Type<LocationNotification>& type);

  // A tap on the place then puts it out for good.
  bool showOnlyOnce = false;
  // A name in the collection "Dates"; empty for none.
  std::string dateToCheck;
  Handle<Node> notificationIcon;
};

// One place's button on the island map. Its animator takes the triggers "selected", "idle", "disabled" and
// "press".
class Location : public Component {
 public:
  static void Describe(Type<Location>& type);

  // Asks the record of scene `i` whether it is open.
  void SetStateWithIndex(int i);
  void CallAnimation();
  bool IsEnabled() const { return buttonEnabled; }
  bool CanBeShown() const;
  void CheckNotifications();
  void Tap();

  void OnEnable() override { CallAnimation(); }

  bool forceHide = false;
  int sceneId = 0;
  // Played when a tap cannot travel.
  std::string flowcharHintBlockName;
  // Dates that light the badge on the HUD's map button.
  std::vector<std::string> notificationDatesToCheck;
  // Any one of them puts the place on the map.
  std::vector<NActivitySMVariable> optionalAvailabiltyRequirements;
  std::vector<LocationNotification> notificationIcons;

 private:
  void Check(Checker& check) const;
  void Trigger(std::string_view name);
  void ForgetOnTap(const std::string& date);

  bool buttonEnabled = true;
  bool hasSubscribed = false;
  bool isCurrentScene = false;
  bool isUnlocked = false;
};
