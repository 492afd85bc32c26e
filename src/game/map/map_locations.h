#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "utility/string_list.h"

class Location;

// What the two forms of the island map share. After every load it lays the places out again, and once the
// tutorial is over it keeps the map button's badge lit while a date is due somewhere else. In its lists,
// index k stands for scene k.
class IslandMap : public Component {
 public:
  static void Describe(Type<IslandMap>& type);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  IslandMap() = default;

  void Refresh(int currentSceneId);
  virtual void SetupLocations() = 0;
  virtual bool IsAnythingDueElsewhere() const = 0;

  // The scene exists and, for as long as the tutorial lasts, is unlocked.
  static bool IsCandidate(int index);
  static bool AnyDue(std::span<const std::string> dates);

  int sceneID = -1;

 private:
  Routine PollDates();

  Handle<Node> notificationIcon;
  RoutineHandle notificationPoll;
};

// The map whose rules are held by each Location.
class MapLocationsNew : public IslandMap {
 public:
  static void Describe(Type<MapLocationsNew>& type);

 private:
  void SetupLocations() override;
  bool IsAnythingDueElsewhere() const override;

  std::vector<Handle<Location>> allLocations;
};

struct MultiDimensionalList {
  static void Describe(Type<MultiDimensionalList>& type);

  std::vector<int> intList;
};

// The older map, whose rules are in its code.
class MapLocations : public IslandMap {
 public:
  static void Describe(Type<MapLocations>& type);

  void OnEnable() override;

 private:
  void SetupLocations() override;
  bool IsAnythingDueElsewhere() const override;
  bool IsListedFromHere(int index) const;

  std::vector<Handle<Node>> allLocations;
  // For each current scene, the places that are shown from it.
  std::vector<MultiDimensionalList> locationsPerScene;
  std::vector<StringList> datesToCheck;
};
