#pragma once

#include "engine/core/component.h"

// What the islanders pay today, in shells for each unit of goods. Every rate is drawn once a day, from eight
// in the morning by the device's clock, and is 0 until its first draw.
class ExchangeRateManager : public Component {
 public:
  static void Describe(Type<ExchangeRateManager>&) {}

  static void SetTodayExchangeRate();

  // A rate that is still 0 asks for a draw first.
  static float GetFishExchangeRate();
  static float GetTrashExchangeRate();
  static float GetNutsAndBoltsExchangeRate();
  static float GetYuzuFruit();
  static float GetRedCup();
  static float GetSpaceDebris();
};
