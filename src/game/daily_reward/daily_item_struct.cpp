/*
 * Gives the item's kind, id and amount the names that data uses for them.
 */
#include "game/daily_reward/daily_item_struct.h"

#include "engine/data/describe.h"

void DailyItemStruct::Describe(Type<DailyItemStruct>& type) {
  type.Field("invType", &DailyItemStruct::invType).Field("itemId", &DailyItemStruct::itemId);
  type.Field("amount", &DailyItemStruct::amount);
}
