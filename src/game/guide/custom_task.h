#pragma once

#include <string>

#include "engine/data/resources.h"
#include "narrative/rules/n_activity_sm_variable.h"

// An entry of the checklist that belongs to no islander. The records are in resources/Tasks, and the texts
// are "Hint_<hintKey>_0" while it is open and "Hint_<hintKey>_1" afterwards.
class CustomTask : public Record {
 public:
  static constexpr std::string_view kMenuName = "Quenlow/CustomTask";

  static void Describe(Type<CustomTask>& type);

  bool IsAvailable() const;
  bool IsCompleted() const;

  std::string hintKey;
  std::vector<NActivitySMVariable> availabiltyRequirements;
  // When there are any, one of these is enough and those above do not count.
  std::vector<NActivitySMVariable> optionalAvailabiltyRequirements;
  std::vector<NActivitySMVariable> completionRequirements;

 private:
  void Check(Checker& check) const;
};
