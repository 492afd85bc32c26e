#pragma once

#include "engine/data/resources.h"

// A resource that is just a text.
class TextAsset : public Record {
 public:
  static void Describe(Type<TextAsset>& type);

  std::string text;
};
