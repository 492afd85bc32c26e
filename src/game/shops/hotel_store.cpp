/*
 * Gives the shared ScheduledStore logic the keys and ad placement of the hotel's shop.
 */
#include "game/shops/hotel_store.h"

#include "engine/data/describe.h"

REGISTER_TYPE(HotelStore);

const HotelStore::Keys HotelStore::kKeys{
    .reloadTime = {"Dates", "HotelStoreReloadTime"},
    .refreshReady = "HotelStoreRefreshReady",
    .storyItems = STORY_ITEMS,
    .adPlacement = "HotelStoreRefresh",
};
