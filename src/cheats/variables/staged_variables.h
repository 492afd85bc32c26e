#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "platform/guid.h"

// The edits of the variable editor that are not saved yet, in the order they were made. They last for the
// run, whatever becomes of the panel.
class StagedVariables {
 public:
  static StagedVariables& OfThisRun();

  void Stage(const std::string& collection, Guid id, const std::string& text);
  void Unstage(Guid id);
  // Writes the text into the save and unstages it, unless it is no value of the variable's type.
  bool Save(Guid id);

  std::optional<std::string> TextOf(Guid id) const;
  std::vector<Guid> All() const { return variablesToSaveID; }
  std::vector<Guid> In(const std::string& collection) const;

  // Whenever a variable joins or leaves.
  Event<> onChanged;

 private:
  // Two pairs of parallel lists. A collection is listed only while it has staged variables.
  std::vector<Guid> variablesToSaveID;
  std::vector<std::string> variablesToSaveValue;
  std::vector<std::string> collectionID;
  std::vector<std::vector<Guid>> collectionVarsToSave;
};
