#pragma once

#include <string>
#include <string_view>

class Flowchart;

// Fills in the markers of dialogue and guide texts. {%key} or {%key%} becomes that text in the player's
// language. {$name} becomes the value of the flowchart's private variable, or of the saved variable that the
// name gives as "Collection/Name" or holds as a lower-case GUID.
class SubstituteText {
 public:
  static constexpr std::string_view SubstituteVariableRegexString =
      R"((?:{%([^{}%\s]+)%?})|(?:{\$([^{}\$\s]+)}))";

  // A marker that nothing answers becomes [%key] or [$name]. When none at all is answered, though, the text
  // comes back as it was, braces and all. The flowchart may be null.
  static std::string SubstituteVariables(const std::string& input, const Flowchart* flowchart);
};
