#pragma once

#include "engine/core/component.h"

class TextView;

// A shell counter for any screen other than the HUD. It needs nothing but its text.
class CurrencyCounter : public Component {
 public:
  static void Describe(Type<CurrencyCounter>& type);

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  Handle<TextView> currencyText;

 private:
  void OnShellsChanged();
};
