/*
 * Works out a modified price and finds which modifier of a list is in force. Both searches rely on
 * the modifier's own date and save tests, and they run from the back, so order in the data is
 * priority.
 */
#include "dialogue/trading/n_economy_modifier.h"

#include "engine/data/describe.h"
#include "platform/number_text.h"

void NEconomyModifier::Describe(Type<NEconomyModifier>& type) {
  type.Field("available", &NEconomyModifier::available).Field("additive", &NEconomyModifier::additive);
  type.Field("priceMultiply", &NEconomyModifier::priceMultiply);
  type.Field("sellAdditiveAmmount", &NEconomyModifier::sellAdditiveAmmount);
  type.Field("timeLapse", &NEconomyModifier::timeLapse).Field("variable", &NEconomyModifier::variable);
}

bool NEconomyModifier::Evaluate(DateTime date, int cost, int& price) const {
  price = GetPrice(cost);
  return Evaluate(date);
}

int NEconomyModifier::GetPrice(int cost) const {
  // In single precision, 10 times 0.7 is 7; in double it would be cut to 6.
  const auto base = static_cast<float>(cost);
  // An additive -30 turns a cost of 100 into 70; a multiplier of 0.5 turns it into 50.
  const float price = additive ? base + sellAdditiveAmmount : base * priceMultiply;
  return RoundToInt(std::trunc(price));
}

int IndexOfLastApplying(const std::vector<NEconomyModifier>& modifiers, DateTime date) {
  // An empty list starts at -1, which skips the loop and is already the answer for none.
  int index = static_cast<int>(modifiers.size()) - 1;
  while (index >= 0 && !modifiers[index].Evaluate(date)) --index;
  return index;
}

const NEconomyModifier* LastApplying(const std::vector<NEconomyModifier>& modifiers, DateTime date) {
  const int index = IndexOfLastApplying(modifiers, date);
  // Points into the caller's vector, so it is good only until that list changes.
  return index < 0 ? nullptr : &modifiers[index];
}
