#pragma once

#include "engine/core/component.h"

class Label;

// Gives the language's font and material to a label whose words come from elsewhere.
class LocalizeVeskTextFont : public Component {
 public:
  static void Describe(Type<LocalizeVeskTextFont>& type);

  void SetFont();
  void OnEnable() override { SetFont(); }

  // The label on this node unless another is named.
  Handle<Label> text;
  int MaterialId = 0;
};
