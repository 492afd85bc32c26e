#pragma once

#include "game/shops/scheduled_store.h"

// The shop in town. It restocks twice a day, has a fixed stock during the tutorial, and points to the
// offerwall when it has no video to offer.
class TikiStore : public ScheduledStore {
 public:
  static constexpr std::string_view STORY_ITEMS = "STORYITEMS_ADDED";

  static void Describe(Type<TikiStore>& type);
  TikiStore();

  // Moves the next restock.
  static void OnAddedHours(int hours);
  void OpenOfferwall();

  void OnEnable() override;

 private:
  static const Keys kKeys;

  DateTime RestockAfter(DateTime now) const override;
  void OpenStock() override;
  void ShowInsteadOfVideo(bool shown) override;
  Routine RestOfferwallButton();

  // Places in the catalogue, one for each slot.
  std::vector<int> tutorialItems;
  Handle<Button> offerwallBtn;
};
