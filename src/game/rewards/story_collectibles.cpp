/*
 * Keeps the unlocked story collectibles as one JSON string in the preferences. Unlock, Lock and
 * FinishArc all go through Edit, which loads the whole list, finds the id, applies the change and
 * writes the list back. Nothing is cached in between, so saving a list that was loaded before an
 * edit would undo that edit.
 */
#include "game/rewards/story_collectibles.h"

#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "platform/preferences.h"

namespace {

using Items = std::vector<CollectibleStoryItem>;

// `change` gets the end iterator when the id is not listed, so it must test for that before it
// uses the entry. The list is written back either way.
template <class Change>
void Edit(const CollectibleStoryItem& item, Change change) {
  CollectiblesStoryItems list = CollectiblesStoryItems::Load();
  Items& items = list.storyCollectibleItems;
  change(items, std::ranges::find(items, item.id, &CollectibleStoryItem::id));
  list.Save();
}

}  // namespace

void CollectibleStoryItem::Describe(Type<CollectibleStoryItem>& type) {
  type.Field("id", &CollectibleStoryItem::id).Field("inventory", &CollectibleStoryItem::inventory);
  type.Field("storyArcEnded", &CollectibleStoryItem::storyArcEnded).Shorthand("id");
}

void CollectiblesStoryItems::Describe(Type<CollectiblesStoryItems>& type) {
  type.Field("storyCollectibleItems", &CollectiblesStoryItems::storyCollectibleItems);
}

CollectiblesStoryItems CollectiblesStoryItems::Load() {
  return StoredRecord<CollectiblesStoryItems>(kPreference).value_or(CollectiblesStoryItems());
}

void CollectiblesStoryItems::Save() const { Preferences::SetString(kPreference, ToJson(*this)); }

void CollectiblesStoryItems::Unlock(const CollectibleStoryItem& item) {
  Edit(item, [&](Items& items, Items::iterator found) {
    // A repeated unlock leaves the entry as it is, so a finished arc stays finished. Only Lock
    // followed by Unlock starts it afresh.
    if (found != items.end()) return;
    // A new arc is never over, whatever the script that opens it says.
    items.emplace_back(item).storyArcEnded = false;
  });
}

void CollectiblesStoryItems::Lock(const CollectibleStoryItem& item) {
  Edit(item, [](Items& items, Items::iterator found) {
    if (found != items.end()) items.erase(found);
  });
}

void CollectiblesStoryItems::FinishArc(const CollectibleStoryItem& item) {
  Edit(item, [](Items& items, Items::iterator found) {
    if (found != items.end()) found->storyArcEnded = true;
  });
}
