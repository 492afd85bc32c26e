#pragma once

#include <optional>

#include "game/shops/n_store_item_base.h"
#include "platform/date_time.h"

class NStoreObject;

// The offer of the product at that place in the store, on that date's terms.
StoreSlot MakeStoreSlot(const NStoreObject& store, int index, DateTime date);

// One shop's slots as the preferences hold them between restocks.
class SavedSlots {
 public:
  SavedSlots(const NStoreObject& store, int prefsKey) : store(store), prefsKey(prefsKey) {}

  // None also for a record that cannot be read.
  std::optional<NStoreItemSerializable> Read(int slot) const;
  void Write(const NStoreItemSerializable& record) const;
  void Delete(int slot) const;
  // Saves the offer in that slot, unsold.
  void Fill(int slot, NStoreItemBase& offer) const;

  // Without the empty ones.
  StoreSlots Restore() const;
  // Also true of a shop that has never been stocked.
  bool AreAllSold() const;

 private:
  std::string Key(int slot) const;

  const NStoreObject& store;
  int prefsKey;
};
