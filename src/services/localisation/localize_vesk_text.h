#pragma once

#include "services/localisation/localised_text.h"

// A localised text that also takes its language's font and material, and starts on the side where the
// language starts. In a template, beside a Label:
//
//   LocalizeVeskUIText: Language_Title
class LocalizeVeskText : public LocalisedText {
 public:
  static void Describe(Type<LocalizeVeskText>& type);

  static bool IsAlignmentLeft(TextAlign alignment) { return alignment == TextAlign::Left; }
  static bool IsAlignmentRight(TextAlign alignment) { return alignment == TextAlign::Right; }
  static bool IsOppositeDirection(TextAlign alignment, TextDirection direction);

  void SetText(TextView& text, const std::string& value) override;
  void UpdateAlignment(TextView& text, TextDirection direction) override;

  // An index into the language's material pack. Left unset, it becomes the style that the text was given.
  int MaterialId = kUnset;

 private:
  static constexpr int kUnset = std::numeric_limits<int>::min();
};

// For a Label.
class LocalizeVeskUIText final : public LocalizeVeskText {};
// Both for a WorldText.
class LocalizeVeskWorldText final : public LocalizeVeskText {};
class LocalizeVeskMeshText final : public LocalizeVeskText {};
