/*
 * Keeps the dates that the story gives to activities, in a map by activity id backed by one saved
 * text. AppearDates reaches the map, which LoadedDates fills from that text; the setters change
 * the map and, if asked, write the whole of it back through UpdateSavedData. A change made without
 * that write lives in memory only, until a later UpdateSavedData.
 */
#include "narrative/calendar/n_activities_appear_dates.h"

#include <nlohmann/json.hpp>

#include "engine/data/record_json.h"
#include "framework/save/persistent_variable.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

namespace {

using Store = NActivitiesAppearDates;

const PersistentVariable<std::string> kActivitiesAppearDatesData("1aa137ee-33c7-4e97-bba1-b6ea1454825f",
                                                                 "Activities", "ActivitiesAppearDates");

// Reads the raw text and not AppearDates, which would ask for this object while it is still being
// built.
struct LoadedDates {
  LoadedDates() {
    const std::string text = Store::ActivitiesAppearDatesRawData();
    if (text.empty()) return;
    std::string problem;
    if (const auto stored = FromJson<Store::DataParser>(text, JsonStyle::Plain, &problem)) {
      dates = Store::Dates(*stored);
      return;
    }
    // One damaged entry must not bring back every story that was dated away.
    Log::Error("The saved appear dates cannot all be read ({}); the entries that can are kept", problem);
    // Each entry is read on its own here, so one that fails is left out and the others stay.
    // Nothing is written back yet: the saved text keeps the damaged entry until the next
    // UpdateSavedData.
    const auto json = ParseJson(text);
    if (!json || !json->is_object() || !json->contains("members") || !(*json)["members"].is_array()) return;
    for (const Json& member : (*json)["members"])
      if (const auto read = FromJson<Store::DataParserMember>(DumpJson(member)))
        dates.emplace(read->activityId,
                      Store::AppearDate{NDateRange::FromString(read->dateRange), read->recentlySet});
  }

  Store::Dates dates;
};

// Null when no date is set. The pointer goes into the map, so it must not be used after the entry
// is erased.
Store::AppearDate* Find(int activityId) {
  const auto found = Store::AppearDates().find(activityId);
  return found == Store::AppearDates().end() ? nullptr : &found->second;
}

}  // namespace

void Store::DataParserMember::Describe(Type<DataParserMember>& type) {
  type.Field("activityId", &DataParserMember::activityId).Field("dateRange", &DataParserMember::dateRange);
  type.Field("recentlySet", &DataParserMember::recentlySet);
}

void Store::DataParser::Describe(Type<DataParser>& type) { type.Field("members", &DataParser::members); }

Store::DataParser::DataParser(const Dates& dates) {
  for (const auto& [id, date] : dates)
    members.push_back({id, date.dateRange.ToString(), date.recentlyChanged});
}

Store::DataParser::operator Dates() const {
  Dates dates;
  for (const DataParserMember& member : members)
    dates.emplace(member.activityId,
                  AppearDate{NDateRange::FromString(member.dateRange), member.recentlySet});
  return dates;
}

Store::Dates& Store::AppearDates() { return RunState<LoadedDates>().dates; }

NDateRange Store::GetDate(int activityId) {
  const AppearDate* date = Find(activityId);
  return date ? date->dateRange : NDateRange::Default();
}

// The new range is marked as changed even if it equals the old one. An id without an activity
// record still gets its date; only the priority step is passed over.
void Store::AddDate(int activityId, NDateRange range, bool updateSavedDataAfter) {
  AppearDates().insert_or_assign(activityId, AppearDate{range, true});
  const NActivityData* activity = NActivityDatabase::GetActivityById(activityId);
  if (activity && activity->Scene() && activity->ExclusionDependencies().PrioritizeWhenAppearDateChange())
    activity->Scene()->RuntimeData().InsertPriorityActivities({activityId});
  if (updateSavedDataAfter) UpdateSavedData();
}

void Store::RemoveSetDate(int activityId, bool updateSavedDataAfter) {
  AppearDates().erase(activityId);
  if (updateSavedDataAfter) UpdateSavedData();
}

bool Store::GetRecentlyChangedState(int activityId) {
  const AppearDate* date = Find(activityId);
  return date && date->recentlyChanged;
}

// With no date or no change it returns before the save, so earlier unsaved changes stay unsaved
// even when updateSavedDataAfter is true.
void Store::SetRecentlyChangedState(int activityId, bool newState, bool updateSavedDataAfter) {
  AppearDate* date = Find(activityId);
  if (!date || date->recentlyChanged == newState) return;
  date->recentlyChanged = newState;
  if (updateSavedDataAfter) UpdateSavedData();
}

void Store::UpdateSavedData() { SetActivitiesAppearDatesRawData(ToJson(DataParser(AppearDates()))); }

std::string Store::ActivitiesAppearDatesRawData() { return kActivitiesAppearDatesData.Value(); }

// Replaces the saved text alone. Dates already in the map stay, and the next UpdateSavedData
// writes them over this text.
void Store::SetActivitiesAppearDatesRawData(const std::string& text) {
  kActivitiesAppearDatesData.SetValue(text);
}

}  // namespace Quenlow::NarrativeEngine
