#pragma once

#include <string>

#include "platform/date_time.h"

namespace Extensions {

// As that language writes a date; without a code, as the player's does.
std::string GetDateByLanguageFormat(DateTime date, std::string ISOCodeLanguage = "");

}  // namespace Extensions
