/*
 * Replaces the markers of a text in passes. Substitute repeats SubstituteOnce, which asks Resolve
 * for the value of each marker; Resolve sends names to VariableText and keys to the host. A marker
 * without a value stays in the text, and nothing is kept between calls.
 */
#include "flowchart/string_substituter.h"

#include "engine/core/world.h"
#include "flowchart/flowchart.h"

namespace {

// The first answer wins: a variable of the given flowchart, even a private one, hides a saved one,
// which hides those of other flowcharts.
std::optional<std::string> VariableText(std::string_view name, const Flowchart* own) {
  if (const Variable* variable = own ? own->FindVariable(name) : nullptr) return variable->ToString();
  if (const auto saved = Variable::BindToSave(name)) return saved->ToString();
  for (const Flowchart* other : World::FindAll<Flowchart>())
    if (const Variable* variable = other->FindVariable(name);
        variable && variable->Scope() != VariableScope::Private)
      return variable->ToString();
  return std::nullopt;
}

// `marker` is what stands between the braces.
std::optional<std::string> Resolve(std::string_view marker, const Flowchart* flowchart) {
  if (marker.starts_with('$')) return VariableText(marker.substr(1), flowchart);
  const auto localise = ScriptHost::Get().localise;
  if (!marker.starts_with('%') || !localise) return std::nullopt;
  marker.remove_prefix(1);
  // Both {%key} and {%key%} look up "key".
  if (marker.ends_with('%')) marker.remove_suffix(1);
  return localise(marker);
}

bool SubstituteOnce(std::string& text, const Flowchart* flowchart) {
  bool changed = false;
  for (size_t open = text.find('{'); open != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    const auto value = Resolve(std::string_view(text).substr(open + 1, close - open - 1), flowchart);
    if (value) {
      text.replace(open, close - open + 1, *value);
      changed = true;
    }
    // The search goes on behind a filled-in value, whose own markers wait for the next pass. After
    // an unanswered marker it moves one character, so in "{a {$x}}" the inner {$x} is still found.
    open = text.find('{', open + (value ? value->size() : 1));
  }
  return changed;
}

}  // namespace

bool StringSubstituter::Substitute(std::string& text, const Flowchart* flowchart) const {
  // If {$a} gives "{$b}" and {$b} gives "x", two passes change the text and a third finds nothing.
  // The depth also ends the loop for a variable whose text holds its own marker.
  int passes = 0;
  while (passes < depth && SubstituteOnce(text, flowchart)) ++passes;
  return passes > 0;
}
