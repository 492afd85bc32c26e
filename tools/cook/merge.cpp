/*
 * Lays a document's changes over its base, key by key and at any depth. The role of a value,
 * handed down from its owner, decides how an empty or short form is treated. Values that are not
 * both maps are replaced whole. Removals that met nothing stay in the result until
 * DropUnusedRemovals clears them.
 */
#include "cook/merge.h"

#include <fmt/format.h>

#include "engine/data/reader.h"

namespace {

enum class Role { Node, Children, Component, Plain };

bool IsRemoval(const SourceValue& value) {
  return value.scalar.is_string() && value.scalar.get_ref<const std::string&>() == "~remove";
}

// Only a node's own keys are special: "children" holds nodes, and a capital first letter means a
// component. Below a component or a plain value, everything is plain.
Role RoleOf(const std::string& key, Role owner) {
  if (owner == Role::Children) return Role::Node;
  if (owner != Role::Node) return Role::Plain;
  if (key == "children") return Role::Children;
  return key[0] >= 'A' && key[0] <= 'Z' ? Role::Component : Role::Plain;
}

// Only the component's class knows which field its short form means, so the value goes under a reserved key.
void SpellOut(SourceValue& component) {
  if (component.IsMap() || component.IsNull()) return;
  SourceValue map{.origin = component.origin, .key = component.key};
  map.Set(std::string(Reader::kShortForm), std::move(component));
  component = std::move(map);
}

void MergeAs(Role role, SourceValue& base, SourceValue changes) {
  // A key with nothing after it keeps the inherited map or component; a plain scalar or list is
  // overwritten with null.
  if (changes.IsNull() && (base.IsMap() || role == Role::Component)) return;
  // With one side a map and the other a short form, both are spelt out so that they merge by
  // field. Two short forms need no map: the new one replaces the old.
  if (role == Role::Component && (base.IsMap() || changes.IsMap())) {
    SpellOut(base);
    SpellOut(changes);
  }
  if (!base.IsMap() || !changes.IsMap()) {
    base = std::move(changes);
    return;
  }

  // Later problems then point at the document that extends, not at its base.
  base.origin = changes.origin;
  base.key = changes.key;
  // The short form and its field's own name may both be there; the reader lets the later one win.
  const bool changesGoLast = base.Find(Reader::kShortForm) != nullptr;
  for (SourceValue& change : changes.items) {
    const std::string key = change.key;
    SourceValue* inherited = base.Find(key);
    if (!inherited) {
      base.items.push_back(std::move(change));
    } else if (IsRemoval(change)) {
      base.Take(key);
    } else {
      MergeAs(RoleOf(key, role), *inherited, std::move(change));
      // Taking the value out and setting it again moves it behind the inherited short form, which
      // would otherwise win over the change.
      if (changesGoLast) base.Set(key, *base.Take(key));
    }
  }
}

}  // namespace

void Merge(SourceValue& base, SourceValue changes) {
  // In a record, a key with a capital letter is ordinary data and no component.
  const Role role = base.Find("record") || changes.Find("record") ? Role::Plain : Role::Node;
  MergeAs(role, base, std::move(changes));
}

// Run this on a whole document after its merges; without `problems` the removals are dropped
// silently.
void DropUnusedRemovals(SourceValue& value, Problems* problems) {
  for (SourceValue& item : value.items) {
    if (problems && IsRemoval(item))
      problems->Add(item.origin, fmt::format("there is no inherited \"{}\" to remove", item.key));
    DropUnusedRemovals(item, problems);
  }
  std::erase_if(value.items, IsRemoval);
}
