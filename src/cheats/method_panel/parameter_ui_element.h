#pragma once

#include "cheats/methods/cheat_value.h"
#include "engine/core/component.h"

class Label;
class TextField;
class Toggle;

// Where a tester enters one argument of a cheat.
class ParameterUIElement : public Component {
 public:
  static void Describe(Type<ParameterUIElement>& type);

  // `typeName` is the short one: "Int32".
  void Initialize(const std::string& typeName, const std::string& name);
  void ResetValues();
  // Throws std::invalid_argument while the text is not of the type.
  ReroRarededed::Cheats::CheatValue GetObjectValue() const;
  std::string GetStringValue() const;

 private:
  Handle<Label> title;
  Handle<TextField> noBoolParameter;
  Handle<Toggle> boolParameter;
  bool isBool = false;
  std::string type;
};
