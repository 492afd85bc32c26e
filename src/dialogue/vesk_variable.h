#pragma once

#include "engine/core/component.h"
#include "flowchart/variables/variable.h"

// The base for a variable that is a component of its own rather than part of a flowchart.
class VeskVariable : public Component {
 public:
  VariableScope Scope() const { return scope; }
  void SetScope(VariableScope value) { scope = value; }
  const std::string& Key() const { return key; }
  void SetKey(std::string value) { key = std::move(value); }

  virtual void OnReset() = 0;

 protected:
  VariableScope scope = VariableScope::Private;
  std::string key;
};
