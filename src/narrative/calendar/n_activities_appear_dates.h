#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "narrative/calendar/n_date_range.h"

namespace Quenlow::NarrativeEngine {

// The dates that the story has given to activities, by activity id. To change several, pass false for
// `updateSavedDataAfter` and end with UpdateSavedData.
class NActivitiesAppearDates {
 public:
  struct AppearDate {
    NDateRange dateRange;
    bool recentlyChanged;
  };
  using Dates = std::map<int, AppearDate>;

  // The stored form.
  struct DataParserMember {
    static void Describe(Type<DataParserMember>& type);

    int activityId = 0;
    std::string dateRange;
    bool recentlySet = false;
  };
  struct DataParser {
    static void Describe(Type<DataParser>& type);
    DataParser() = default;
    explicit DataParser(const Dates& dates);
    explicit operator Dates() const;

    std::vector<DataParserMember> members;
  };

  static Dates& AppearDates();
  static bool IsDateSet(int activityId) { return AppearDates().contains(activityId); }
  // The default range when none is saved.
  static NDateRange GetDate(int activityId);
  // Marks it as recently changed, and gives the activity priority in its scene if its rules ask for that.
  static void AddDate(int activityId, NDateRange range, bool updateSavedDataAfter);
  static void RemoveSetDate(int activityId, bool updateSavedDataAfter);

  static bool GetRecentlyChangedState(int activityId);
  static void SetRecentlyChangedState(int activityId, bool newState, bool updateSavedDataAfter);

  static void UpdateSavedData();
  static std::string ActivitiesAppearDatesRawData();
  static void SetActivitiesAppearDatesRawData(const std::string& text);
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActivitiesAppearDates;
