#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A web form's names and values, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Everyday work on UTF-8 text. Changing case and counting characters are in utf8.h.
namespace TextTools {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string Trim(std::string_view text, std::string_view characters = kBlanks);
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// Empty pieces are kept, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Every occurrence, from the left; what was put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToBase64(std::string_view bytes);
// Blanks are skipped; anything else out of place gives none.
std::optional<std::string> FromBase64(std::string_view text);

// All but letters, digits and -._~ becomes %XX, a space included.
std::string UrlEscape(std::string_view text);
// The same, but a space becomes +.
std::string FormEscape(std::string_view text);
// Undoes either.
std::string UrlUnescape(std::string_view text);
// name=value&name=value
std::string EncodeForm(const FormFields& fields);

}  // namespace TextTools
