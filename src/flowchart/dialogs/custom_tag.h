#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// A tag of the game's own that stands for other text in spoken lines, for as long as this is running.
class CustomTag : public Component {
 public:
  static void Describe(Type<CustomTag>& type);

  // In the order in which they were enabled.
  static const std::vector<Handle<CustomTag>>& ActiveCustomTags();
  // An end marker without a replacement is left in the text.
  static std::string ReplaceAll(std::string text);

  void OnEnable() override;
  void OnDisable() override;

  std::string tagStartSymbol;
  std::string tagEndSymbol;
  std::string replaceTagStartWith;
  std::string replaceTagEndWith;
};
