#pragma once

#include "engine/data/enum_info.h"
#include "narrative/selection/selection_entry.h"

namespace Quenlow::NarrativeEngine {

class NSceneObject;

enum class FilterType {
  Unlocked,
  Tutorial,
  PrioritizedByDate,
  ShowProbability,
  CharacterGroupType,
  Shuffle,
  SameCharacters,
  Showable,
  RequiredCharacters,
  FullResult
};
DESCRIBE_ENUM(FilterType, Unlocked, Tutorial, PrioritizedByDate, ShowProbability, CharacterGroupType, Shuffle,
              SameCharacters, Showable, RequiredCharacters, FullResult);

// What the latest load was asked for and what each stage of its selection left, kept to answer "why is this
// not here?".
class SelectionState {
 public:
  using FilterType = NarrativeEngine::FilterType;
  struct FilteredActivitiesResult {
    Entries candidates;
    Entries removed;
  };

  // Whether the scene shows only forced activities, and which of its objects said so.
  static bool& RandomActivitiesExcluded();
  static Handle<NSceneObject>& RandomActivitiesSceneObjectExcluder();

  static void SetFilterResult(FilterType type, Entries candidates, Entries removed);
  // Null for a stage that has recorded nothing in this run.
  static const FilteredActivitiesResult* GetFilterResult(FilterType type);
};

}  // namespace Quenlow::NarrativeEngine
