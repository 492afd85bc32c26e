#pragma once

#include <string>

#include "engine/data/json.h"

class Reader;

// A field that holds words for the player. It is authored as "English | Español", which the cook turns into a
// {%key}; words that it left alone have no Spanish, and stop the build. A list becomes "{-}" variants.
struct ScriptText : std::string {
  using std::string::string;
  ScriptText(std::string text) : std::string(std::move(text)) {}

  void ReadFrom(const Json& json, Reader& reader);
  // For a text that stands somewhere else than in a value, such as a key.
  static void ExpectTranslated(std::string_view text, const Json& where, Reader& reader);
};
