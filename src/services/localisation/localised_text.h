#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/text/text_format.h"

class TextView;

// Keeps the text on its node in the player's language, for as long as it is enabled.
class LocalisedText : public Component {
 public:
  static void Describe(Type<LocalisedText>& type);

  const std::string& Key() const { return key; }
  void SetKey(std::string value);
  // Shows the text afresh.
  void OnLocalize();

  virtual void SetText(TextView& text, const std::string& value) = 0;
  virtual void UpdateAlignment(TextView& text, TextDirection direction) = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // While it is empty, the words are left alone.
  std::string key;
  std::vector<std::string> parameters;
  bool keepAlignment = false;
};
