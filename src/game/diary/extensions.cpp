/*
 * Formats a date with the mask of the given or current language.
 */
#include "game/diary/extensions.h"

#include "services/localisation/localisation.h"

std::string Extensions::GetDateByLanguageFormat(DateTime date, std::string ISOCodeLanguage) {
  if (ISOCodeLanguage.empty()) {
    const std::string codes = Localisation::Text("LANGUAGE_CODE");
    // Keeps the first code: "en,fr" gives "en".
    ISOCodeLanguage = codes.substr(0, codes.find(','));
  }
  return date.ToString(Localisation::TextIn(ISOCodeLanguage, "DATE_MASK"));
}
