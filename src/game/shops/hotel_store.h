#pragma once

#include "game/shops/scheduled_store.h"

// The hotel's shop. It restocks once a day.
class HotelStore : public ScheduledStore {
 public:
  static constexpr std::string_view STORY_ITEMS = "HOTELSTORYITEMS_ADDED";

  HotelStore() : ScheduledStore(kKeys) {}

  // Moves the next restock.
  static void OnAddedHours(int hours) { DelayRestock(kKeys, hours); }

 private:
  static const Keys kKeys;

  DateTime RestockAfter(DateTime now) const override { return now.Date().AddDays(1).AddHours(hourlyReload); }
};
