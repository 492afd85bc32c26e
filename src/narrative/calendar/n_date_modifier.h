#pragma once

#include "engine/data/resources.h"
#include "narrative/calendar/lapses.h"

namespace Quenlow::NarrativeEngine {

// Holds when all of its flagged lapses do. Unless `lapseFlags` is authored, it flags those that are.
struct NDateModifierGroup {
  static void Describe(Type<NDateModifierGroup>& type);
  bool TimeInRange(DateTime time) const;

  NDateLapseFlags lapseFlags{};
  NMonthLapse month;
  NMonthDayLapse monthDay;
  NDateLapse date;
  NWeekDayLapse weekDay;
  NHourLapse hour;
};

// A calendar rule: it holds when any group does, and always when it has none. Authored as a group or a list
// of them.
struct NDateModifier {
  static void Describe(Type<NDateModifier>& type);
  bool TimeInRange(DateTime time) const;

  std::vector<NDateModifierGroup> groups;
};

// A calendar rule that several records share, such as a season.
struct NDateModifierPreset : Record {
  static constexpr std::string_view kFolderPathInResources = "DateModifierPresets";
  static constexpr std::string_view kFolderFullPath = "Assets/Resources/DateModifierPresets";

  static void Describe(Type<NDateModifierPreset>& type);
  bool TimeInRange(DateTime time) const { return dateModifier.TimeInRange(time); }

  NDateModifier dateModifier;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NDateModifier;
using Quenlow::NarrativeEngine::NDateModifierPreset;
