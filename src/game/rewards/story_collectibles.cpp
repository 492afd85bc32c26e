#include "game/rewards/story_collectibles.h"

#include "engine/data/describe.h"
#include "engine/data/record_json.h"
#include "platform/preferences.h"

void CollectibleStoryItem::Describe(Type<CollectibleStoryItem>& type) {
  type.Field("id", &CollectibleStoryItem::id).Field("inventory", &CollectibleStoryItem::inventory);
  type.Field("storyArcEnded", &CollectibleStoryItem::storyArcEnded).Shorthand("id");
}

void CollectiblesStoryItems::Describe(Type<CollectiblesStoryItems>& type) {
  type.Field("storyCollectibleItems", &CollectiblesStoryItems::storyCollectibleItems);
}

CollectiblesStoryItems CollectiblesStoryItems::Load() {
  return FromJson<CollectiblesStoryItems>(Preferences::GetString(kPreference))
      .value_or(CollectiblesStoryItems());
}

void CollectiblesStoryItems::Save() const { Preferences::SetString(kPreference, ToJson(*this)); }
