#pragma once

#include <optional>
#include <string>

#include "cook/problems.h"

class Sources;

// A persistent variable, as a cook step declares it.
struct VariableDefinition {
  std::string collection;
  std::string name;
  // Int, Float, String, Bool, DateTime, Double, or Null for a record.
  std::string type = "Int";
  // None for the type's zero.
  std::optional<std::string> defaultValue;
  // Empty for the one that VariableGuid gives.
  std::string guid;
  std::string owner = "System";
  std::string description;
};

// Players' saves are keyed by this, so it must never change.
std::string VariableGuid(const std::string& collection, const std::string& name);

// Adds the variable to the game's definitions and gives its GUID. Any step may call it, so that an item or a
// scene is written once and brings its own variables along.
std::string DefineVariable(Sources& sources, const Origin& origin, const VariableDefinition& variable);
