/*
 * Describes the language list to the data system, checks it, and turns a code into the index that
 * Localisation works with.
 */
#include "services/localisation/languages.h"

#include "engine/data/describe.h"

REGISTER_TYPE(Languages);

void Language::Describe(Type<Language>& type) {
  type.Field("code", &Language::code).Field("direction", &Language::direction);
  type.Field("font", &Language::font).Field("materialPack", &Language::materialPack);
}

void Languages::Describe(Type<Languages>& type) {
  type.Field("languages", &Languages::languages).Field("fallback", &Languages::fallback);
  type.Check([](Languages& list, Checker& check) {
    // TextIn and DetectedCode turn to the fallback when a code is unknown, so it has to be found
    // itself.
    if (!list.IndexOf(list.fallback)) check.Problem("the fallback must be the code of a listed language");
    for (const Language& language : list.languages) check.Declare("language", language.code);
  });
}

std::optional<int> Languages::IndexOf(std::string_view code) const {
  // Codes must match exactly: "ES" does not find "es". Of two equal codes the first wins.
  const auto found = std::ranges::find(languages, code, &Language::code);
  if (found == languages.end()) return std::nullopt;
  return static_cast<int>(found - languages.begin());
}
