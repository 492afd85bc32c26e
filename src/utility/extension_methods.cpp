/*
 * Recasts names from one style to another and puts nodes back to a neutral pose. The splitting
 * functions decode UTF-8 to whole characters, look at each with its neighbour, and encode the
 * result again, so a multibyte letter is never cut.
 */
#include "utility/extension_methods.h"

#include "engine/core/node.h"
#include "platform/utf8.h"

namespace Vadu_Framework::ExtensionMethods {
namespace {

std::string Upper(char32_t character) { return Utf8::ToUpper(Utf8::Encode(character)); }
std::string Lower(char32_t character) { return Utf8::ToLower(Utf8::Encode(character)); }
// Upper means that lowering changes the character. Digits and spaces are therefore neither upper
// nor lower.
bool IsUpper(char32_t character) { return Lower(character) != Utf8::Encode(character); }
bool IsLower(char32_t character) { return Upper(character) != Utf8::Encode(character); }
bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

// "a2", "aB" and "2B" are parted; "AB" and "2b" are not, so a run of capitals stays one word.
bool StartsWord(char32_t before, char32_t character) {
  if (IsLower(before)) return IsUpper(character) || IsDigit(character);
  return IsDigit(before) && IsUpper(character);
}

}  // namespace

std::string SplitByCapital(std::string_view value) {
  std::string result;
  for (char32_t character : Utf8::Decode(value)) {
    // Here each capital is parted, even inside a run: "ABc" gives "A Bc".
    if (!result.empty() && IsUpper(character)) result += ' ';
    result += Utf8::Encode(character);
  }
  return result;
}

std::string ToTitleCase(std::string_view value) {
  const std::u32string text = Utf8::Decode(value);
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // Starting at the third character keeps a one-letter prefix attached: "xPos" gives "XPos".
    if (i > 1 && StartsWord(text[i - 1], text[i])) result += ' ';
    result += i == 0 ? Upper(text[i]) : Utf8::Encode(text[i]);
  }
  return result;
}

std::string ToCamelCase(std::string_view value) {
  return Utf8::ToLower(Utf8::Substring(value, 0, 1)) + Utf8::Substring(value, 1);
}

std::string ToTitleLowerCase(std::string_view value) {
  std::string result;
  for (char32_t character : Utf8::Decode(ToTitleCase(value))) {
    // The title case has already parted "value12" into "Value 12", so this gives "value  1 2",
    // with two spaces before the 1.
    if (IsDigit(character)) result += ' ';
    result += Lower(character);
  }
  return result;
}

std::string ToPascalCase(std::string_view value) {
  const std::u32string text = Utf8::Decode(value);
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // Capitals inside a word survive: "shell fARM" gives "ShellFARM".
    if (i == 0 || text[i - 1] == ' ')
      result += Upper(text[i]);
    else if (text[i] != ' ')
      result += Utf8::Encode(text[i]);
  }
  return result;
}

void GlobalReset(Node& node) {
  node.SetPosition(Vec3(0));
  node.SetRotation(kNoRotation);
  node.SetLocalScale(Vec3(1));
}

void LocalReset(Node& node) {
  node.SetLocalPosition(Vec3(0));
  node.SetLocalRotation(kNoRotation);
  node.SetLocalScale(Vec3(1));
}

}  // namespace Vadu_Framework::ExtensionMethods
