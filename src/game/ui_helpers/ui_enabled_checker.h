#pragma once

#include "engine/core/component.h"

// Tells the rest of the game whether the dialog that carries it is open. Of several, the last to come or go
// decides.
class UIEnabledChecker : public Component {
 public:
  static bool IsDialogEnabled();

  void OnEnable() override;
  void OnDisable() override;
};
