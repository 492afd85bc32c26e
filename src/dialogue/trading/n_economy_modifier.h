#pragma once

#include "dialogue/trading/n_time_modifier.h"
#include "dialogue/trading/n_var_modifier.h"

// Changes a price, or takes something off sale, at certain times and in certain states of the save. With its
// defaults it always applies and changes nothing.
struct NEconomyModifier {
  static void Describe(Type<NEconomyModifier>& type);

  bool Evaluate(DateTime date) const { return timeLapse.Evaluate(date) && variable.Evaluate(); }
  // Sets the price whether it applies or not.
  bool Evaluate(DateTime date, int cost, int& price) const;
  // Any fraction is dropped.
  int GetPrice(int cost) const;

  bool Available() const { return available; }
  bool Additive() const { return additive; }
  float PriceMultiply() const { return priceMultiply; }
  float SellAdditiveAmmount() const { return sellAdditiveAmmount; }
  void SetAvailable(bool value) { available = value; }
  void SetAdditive(bool value) { additive = value; }
  void SetPriceMultiply(float value) { priceMultiply = value; }
  void SetSellAdditiveAmmount(float value) { sellAdditiveAmmount = value; }

  bool available = true;
  bool additive = true;
  float priceMultiply = 1;
  // Added to what the player pays, despite its name.
  float sellAdditiveAmmount = 0;
  NTimeModifier timeLapse;
  NVarModifier variable;
};

// The last of the list that applies: its place or -1, and itself or null.
int IndexOfLastApplying(const std::vector<NEconomyModifier>& modifiers, DateTime date);
const NEconomyModifier* LastApplying(const std::vector<NEconomyModifier>& modifiers, DateTime date);
