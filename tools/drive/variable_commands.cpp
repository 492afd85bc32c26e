// The persistent variables, named as "Collection/Name" or by GUID.

#include <fmt/format.h>

#include <regex>

#include "drive/vocabulary.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/save/stored_list.h"
#include "platform/preferences.h"

namespace {

using namespace Quenlow::ReroRarededed;

VariableBase& Variable(const std::string& reference) {
  VariableBase* variable = SaveManager::FindVariable(reference);
  if (!variable) throw LineFailure("expected a defined variable, found " + reference);
  return *variable;
}

// The text as the game would have stored it, so that a script may write `true` or a date with no time.
std::optional<std::string> StoredForm(const VariableBase& variable, const std::string& text) {
  const auto value = ValueText::Read(text, variable.IdType());
  return value ? std::optional(ValueText::Write(*value)) : std::nullopt;
}

void SetVariable(Driver&, Words words) {
  VariableBase& variable = Variable(words[0]);
  const auto text = StoredForm(variable, words[1]);
  if (!text)
    throw LineFailure(fmt::format("expected {}, found \"{}\"", EnumName(variable.IdType()), words[1]));
  variable.SetValueText(*text);
}

Finding VariableEquals(Driver&, Words words) {
  const VariableBase& variable = Variable(words[0]);
  const std::string found = variable.Value();
  const auto wanted = StoredForm(variable, words[1]);
  return {wanted ? wanted == StoredForm(variable, found) : found == words[1], '"' + found + '"'};
}

// For a count that may run past its mark.
Finding VariableAtLeast(Driver&, Words words) {
  const VariableBase& variable = Variable(words[0]);
  return {ParseNumber(variable.Value()) >= ParseNumber(words[1]), '"' + variable.Value() + '"'};
}

// For a text with parts that vary from run to run. The whole text must match; \1 repeats a group.
Finding VariableMatches(Driver&, Words words) {
  const std::string found = Variable(words[0]).Value();
  try {
    return {std::regex_match(found, std::regex(words[1])), '"' + found + '"'};
  } catch (const std::regex_error& error) {
    throw LineFailure(fmt::format("expected a pattern, found \"{}\" ({})", words[1], error.what()));
  }
}

// Whether the written save has caught up with the value in memory.
Finding VariableIsSaved(Driver&, Words words) {
  const VariableBase& variable = Variable(words[0]);
  const StoredList save = StoredList::Read(Preferences::GetString(SaveManager::kCollectionPreference));
  for (const UserVariableBase& element : save.elements)
    if (SaveManager::GetPersistentVariableBase(element.IdVariable()) == &variable)
      return {element.value == variable.Value(), '"' + element.value.value_or("") + "\" in the save"};
  return {false, "nothing in the save"};
}

// What a kill must never split, on one line: money, belongings, story tiers, the diary, dates, the player's
// counts, the shops' slots and the farm's streak. Values at their defaults are left out.
void PrintHoldings(Driver&, Words) {
  std::vector<std::string> held;
  for (const Collection& collection : SaveManager::SaveScritableFile().Collections.Collections) {
    if (!std::ranges::count(std::array{"Currency", "Items", "Tiers", "Diary", "Dates", "User"},
                            collection.NameCollection()))
      continue;
    for (const VariableBase* variable : collection.GetListVariables())
      if (variable->saved() && variable->Value() != variable->DefaultValue())
        held.push_back(fmt::format("{}={}", variable->FullPath(), variable->Value()));
  }
  for (const std::string& key : Preferences::Keys())
    if (key.find("_Item_") != std::string::npos || key == "ConcurrentShellFarmTaps")
      std::visit([&](const auto& value) { held.push_back(fmt::format("{}={}", key, value)); },
                 *Preferences::Find(key));
  fmt::print("holdings {}\n", fmt::join(held, "; "));
}

const DriveCommand kCommands[] = {
    {"print holdings", PrintHoldings},
    {"set var NAME VALUE", SetVariable},
    {"print var NAME", [](Driver&, Words words) { fmt::print("{}\n", Variable(words[0]).Value()); }},
};

const DriveCondition kConditions[] = {
    {"var NAME = VALUE", VariableEquals},
    {"var NAME >= NUMBER", VariableAtLeast},
    {"var NAME matches PATTERN", VariableMatches},
    {"saved NAME", VariableIsSaved},
};

}  // namespace
