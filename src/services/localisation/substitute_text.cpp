/*
 * Replaces markers in passes, because a value may itself contain markers. Each pass lists the
 * markers in the text as it stands, looks up every one by its sign, and writes the value or a
 * bracketed name in its place. When no markers are left, or the passes run out, the flowchart's
 * StringSubstituter gets the result. Whether anything was answered decides between the new text
 * and the input.
 */
#include "services/localisation/substitute_text.h"

#include "flowchart/flowchart.h"
#include "flowchart/string_substituter.h"
#include "framework/save/save_manager.h"
#include "platform/log.h"
#include "platform/text_tools.h"
#include "services/localisation/localisation.h"

namespace {

// A text that holds its own marker would otherwise never be done.
constexpr int kMostPasses = 8;
constexpr int kNestingDepth = 5;
constexpr size_t kGuidLength = 36;

// `written` is the marker with its braces, as it must be found again for replacing; `name` is
// bare.
struct Marker {
  std::string written;
  char sign;
  std::string name;
};

// `rest` starts at an opening brace.
std::optional<Marker> MarkerAt(std::string_view rest) {
  const size_t close = rest.find('}');
  // A closing brace was found behind the opening one, so rest[1] exists.
  if (close == std::string_view::npos || (rest[1] != '%' && rest[1] != '$')) return std::nullopt;
  const char sign = rest[1];
  // For "{%greet%}" the brace closes at 8, which leaves "greet%", and the next line drops the last
  // sign.
  std::string_view name = rest.substr(2, close - 2);
  if (sign == '%' && name.ends_with('%')) name.remove_suffix(1);
  // A name with another brace in it is refused, so nested markers resolve from the inside: in
  // "{$a{$b}}" only "{$b}" counts at first, and if its value is X, the next pass finds "{$aX}".
  const std::string forbidden = std::string(TextTools::kBlanks) + '{' + sign;
  if (name.empty() || name.find_first_of(forbidden) != std::string_view::npos) return std::nullopt;
  return Marker{std::string(rest.substr(0, close + 1)), sign, std::string(name)};
}

std::vector<Marker> FindMarkers(std::string_view text) {
  std::vector<Marker> markers;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1))
    if (std::optional<Marker> marker = MarkerAt(text.substr(open))) markers.push_back(std::move(*marker));
  return markers;
}

std::optional<Guid> FirstLowerCaseGuid(std::string_view name) {
  for (size_t start = 0; start + kGuidLength <= name.size(); ++start) {
    const std::string_view piece = name.substr(start, kGuidLength);
    // Each start is tried, so the GUID may stand anywhere in the name. Comparing with ToString
    // refuses other spellings that Parse might accept.
    if (const std::optional<Guid> id = Guid::Parse(piece); id && id->ToString() == piece) return id;
  }
  return std::nullopt;
}

const VariableBase* SavedVariableIn(const std::string& name) {
  // A GUID settles the matter: if nothing is saved under it, the name is not tried as a path.
  if (const std::optional<Guid> id = FirstLowerCaseGuid(name))
    return SaveManager::GetPersistentVariableBase(*id);
  return TextTools::Contains(name, "/") ? SaveManager::FindVariable(name) : nullptr;
}

std::optional<std::string> VariableText(const std::string& name, const Flowchart* flowchart) {
  if (flowchart) {
    for (const auto& variable : flowchart->Variables()) {
      if (!variable) return std::nullopt;
      // Private variables come before saved ones, so they win when both would answer to the name.
      if (variable->Scope() == VariableScope::Private && variable->Key() == name) return variable->ToString();
    }
  }
  if (const VariableBase* saved = SavedVariableIn(name)) return saved->Value();
  return std::nullopt;
}

std::optional<std::string> KeyText(std::string_view key) {
  if (!Localisation::IsLoaded()) Log::Info("Falta el archivo de configuración de la localización");
  // Needed because Text answers an unknown key with the key itself, which would pass for a value
  // here.
  if (!Localisation::KeyExist(key)) return std::nullopt;
  return Localisation::Text(key);
}

}  // namespace

std::string SubstituteText::SubstituteVariables(const std::string& input, const Flowchart* flowchart) {
  std::string text = input;
  bool changed = false;
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const std::vector<Marker> markers = FindMarkers(text);
    const bool successMatch = !markers.empty();
    if (!successMatch) break;
    for (const auto& [written, sign, name] : markers) {
      const std::optional<std::string> value = sign == '%' ? KeyText(name) : VariableText(name, flowchart);
      changed = changed || value;
      // The bracketed form has no opening brace, so later passes do not take it for a marker.
      text = TextTools::Replace(text, written, value ? *value : fmt::format("[{}{}]", sign, name));
    }
  }
  const StringSubstituter stringSubstituer(kNestingDepth);
  if (stringSubstituer.Substitute(text)) changed = true;
  // Returning the input also drops the bracketed names written above.
  return changed ? text : input;
}
