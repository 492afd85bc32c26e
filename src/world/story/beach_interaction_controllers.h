#pragma once

#include "framework/save/persistent_variable.h"
#include "narrative/activities/n_interaction_controller.h"

// A plain tap that knows how far the beach's clean-up has come.
class BeachInteractionController : public NInteractionController {
 protected:
  const PersistentVariable<int> beachDirty{"GhostActivities", "GhostActivities_18_BeachDirtyUnlocked"};
  const PersistentVariable<int> beachCleaning{"GhostActivities", "GhostActivities_19_BeachCleaning"};
  const PersistentVariable<int> beachUnlocked{"GhostActivities", "GhostActivities_17_BeachUnlocked"};
  const PersistentVariable<int> beachSellTier{"Tiers", "Tiers_8_BeachSell"};
};

// Someone at work on the closed beach, who keeps the player from wandering over it.
class BeachWorkerInteractionController : public BeachInteractionController {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  virtual bool HoldsCamera() const = 0;
  void OnSceneLoaded();
};

// Offers to clean the beach.
class BeachSellInteractionController : public BeachWorkerInteractionController {
 public:
  static void Describe(Type<BeachSellInteractionController>& type);

 private:
  bool HoldsCamera() const override;
};

// Cleans it.
class BeachCleanInteractionController : public BeachWorkerInteractionController {
 public:
  static void Describe(Type<BeachCleanInteractionController>& type);

 private:
  bool HoldsCamera() const override;
};

// The barrier on the way to the beach. A day after the visit has been arranged, it lets the player through.
class BeachTapSignInteractionController : public BeachInteractionController {
 public:
  static void Describe(Type<BeachTapSignInteractionController>& type);

  void OnPointerClick(PointerEvent& event) override;

 private:
  void Travel() const;

  const PersistentVariable<DateTime> beachEnabledDate{"d6e6afbf-cd47-4319-b9b6-222d8ab8939e", "Dates",
                                                      "BeachTravelEnabled"};
};
