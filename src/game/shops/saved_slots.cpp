/*
 * Keeps one preference entry per slot and turns those entries back into offers. A record holds the
 * item's id, so Fill translates a catalogue place into an id and Restore looks the place up again,
 * which keeps saved slots valid when the catalogue is reordered.
 */
#include "game/shops/saved_slots.h"

#include <algorithm>

#include "dialogue/trading/n_store_object.h"
#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "framework/time/n_time_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"

StoreSlot MakeStoreSlot(const NStoreObject& store, int index, DateTime date) {
  return std::make_shared<NStoreItemBase>(&store.GetInventoryItem(index), &store.GetProduct(index),
                                          store.GetModifier(index, date, true), index);
}

std::string SavedSlots::Key(int slot) const { return fmt::format("{}_Item_{}", prefsKey, slot); }

std::optional<NStoreItemSerializable> SavedSlots::Read(int slot) const {
  return StoredRecord<NStoreItemSerializable>(Key(slot));
}

void SavedSlots::Write(const NStoreItemSerializable& record) const {
  Preferences::SetString(Key(record.prefId), ToJson(record));
}

void SavedSlots::Delete(int slot) const { Preferences::DeleteKey(Key(slot)); }

void SavedSlots::Fill(int slot, NStoreItemBase& offer) const {
  // The place must exist in the catalogue, as at() throws otherwise. prefId has to be the slot,
  // because Write takes its key from it.
  offer.SetSerializableData({.itemId = store.itemIds.at(offer.index), .tierUnlocked = false, .prefId = slot});
  Write(offer.SerializedData());
}

StoreSlots SavedSlots::Restore() const {
  StoreSlots slots;
  for (int slot = 0; slot < std::ssize(store.itemIds); ++slot) {
    const std::optional<NStoreItemSerializable> record = Read(slot);
    if (!record) continue;
    const auto listed = std::ranges::find(store.itemIds, record->itemId);
    if (listed == store.itemIds.end()) {
      Log::Error("The item {} doesn't exist int the store \"{}\"", record->itemId, store.storeName);
      continue;
    }
    const int index = static_cast<int>(listed - store.itemIds.begin());
    // The terms are looked up for the current time, so a restored offer can cost more or less than
    // when it was stocked. The record is set afterwards to bring back its sold mark.
    slots.push_back(MakeStoreSlot(store, index, NTimeManager::CurrentTime()));
    slots.back()->SetSerializableData(*record);
  }
  return slots;
}

bool SavedSlots::AreAllSold() const { return std::ranges::all_of(Restore(), &NStoreItemBase::IsSold); }
