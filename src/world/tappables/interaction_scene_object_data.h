#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/date_time.h"

template <class T>
class Type;

// What is remembered of one thing in a group.
struct InteractionIndividual {
  static constexpr int kAbsent = 0;
  static constexpr int kPresent = 1;

  static void Describe(Type<InteractionIndividual>& type);

  int state = kAbsent;
  bool rewardGiven = false;
};

// What is remembered of a group, as it is kept in the preferences.
struct InteractionSceneObjectData {
  static void Describe(Type<InteractionSceneObjectData>& type);

  DateTime LastRefresh() const { return DateTime::Parse(lastRefreshDate).value_or(DateTime::Min()); }

  int individualsLeft = 0;
  // When the record was made.
  int64_t dateTicks = 0;
  std::vector<InteractionIndividual> individuals;
  std::string lastRefreshDate = DateTime::Min().ToString();
};
