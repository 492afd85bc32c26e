#pragma once

#include "dialogue/activity/dialog_alerts.h"

// A tap handler with an alert badge.
class DialogAlertOwner {
 public:
  virtual ~DialogAlertOwner() = default;
  // Shows it unless it is snoozed, or hides and snoozes it.
  virtual void ShowDialogAlert(bool value, std::string_view id) = 0;
};
