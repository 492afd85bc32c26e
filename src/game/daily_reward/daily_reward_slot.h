#pragma once

#include "engine/core/component.h"

class Image;
class Sprite;
class TextView;

// One day in the daily reward's row: claimed, next, or still ahead.
class DailyRewardSlot : public Component {
 public:
  static void Describe(Type<DailyRewardSlot>& type);

  void Configure(int invType, int itemId, int count, int listIndex, int currentRewardIndex);
  const Sprite& GetRewardSprite() const;

 private:
  Handle<Node> checkImage;
  Handle<Image> rewardImage;
  Handle<TextView> amount;
  Handle<Node> unclaimedImage;
};
