/*
 * Reads, writes and copies the fields that lead to other objects: handles to nodes, components or
 * resources, templates named by path, and objects that the field owns. A handle's path is looked
 * up in the tree being read, or in the ResourceStore when a record is wanted or no node is being
 * read. Wanted then picks the part of the target that has the right class. Misses go to the
 * Reader, and loading carries on.
 */
#include "engine/data/reference_kinds.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/data/copier.h"
#include "engine/data/describe.h"
#include "engine/data/resource_store.h"
#include "platform/run_state.h"

// The kinds below are handed the address of a whole Handle or Template and treat it as its only part.
static_assert(sizeof(Handle<Node>) == sizeof(ObjectRef) && sizeof(Template<Node>) == sizeof(TemplateRef));

namespace {

// Walks one step at a time: "../Door/Handle" goes to the parent, then to its child Door, then to
// that one's child Handle. Stepping above the top or to a missing child gives null, and an empty
// path gives the starting node.
Node* Follow(Node* node, std::string_view path) {
  while (node && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, so the bare size + 1 would run past the end.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    if (step == "..")
      node = node->Parent();
    else if (step != ".")
      node = node->FindChild(step);
  }
  return node;
}

// Shallowest first, leaving out a branch that was searched before.
Node* SearchBelow(Node& top, const Node* searched, std::string_view path) {
  std::vector<Node*> queue{&top};
  for (size_t i = 0; i < queue.size(); ++i) {
    // The whole path must fit from this node; a child with the right first name but the wrong rest
    // does not end the search.
    if (Node* found = Follow(queue[i], path)) return found;
    for (const auto& child : queue[i]->ChildView())
      if (child.get() != searched) queue.push_back(child.get());
  }
  return nullptr;
}

Object* FindResource(const Json& where, const std::string& path, const Wanted& wanted, Reader& reader) {
  Object* found = RunState<ResourceStore>().Load(path);
  if (!found) {
    reader.Unknown(where, "resource", path, Resources::List(""));
    return nullptr;
  }
  Node* root = dynamic_cast<Node*>(found);
  // A template counts by its root node or a component on that root, never by a node further down.
  // A record has to fit itself.
  Object* fitting = root ? wanted.On(*root) : wanted.accepts(found) ? found : nullptr;
  if (!fitting) reader.Problem(where, fmt::format("\"{}\" is not a {}", path, Types::NameOf(*wanted.id)));
  return fitting;
}

// Null and the empty text both mean no reference.
std::string ReadPath(const Json& json, Reader& reader) {
  std::string path;
  if (reader.IsAuthored()) reader.Read(json, path);
  return path;
}

}  // namespace

Object* Wanted::On(Node& node) const {
  if (accepts(&node)) return &node;
  for (const auto& component : node.Components())
    if (accepts(component.get())) return component.get();
  return nullptr;
}

Node* ResolveNode(Node& from, std::string_view path) {
  if (path.starts_with('.')) return Follow(&from, path);
  const Node* searched = nullptr;
  // For a Lamp in Root/Room this looks below Lamp, then below Room without Lamp's branch, then
  // below Root without Room's. The nearest match wins, even if a node higher up has the same name.
  for (Node* around = &from; around; searched = around, around = around->Parent())
    if (Node* found = SearchBelow(*around, searched, path)) return found;
  // The search above matches only children, so the top node itself is never found by name. Here
  // "Root" gives the top and "Root/Door" gives its child Door.
  Node& top = from.Top();
  const std::string_view first = path.substr(0, path.find('/'));
  return first == top.Name() ? Follow(&top, path.substr(std::min(path.size(), first.size() + 1))) : nullptr;
}

Node* ResolveNode(const Json& where, std::string_view path, Reader& reader) {
  if (Node* found = reader.node ? ResolveNode(*reader.node, path) : nullptr) return found;
  // Every name in the tree is gathered only after a miss, to suggest the nearest one. In a record
  // there is no tree and so no suggestion.
  std::vector<std::string> known;
  if (reader.node)
    for (const Node* node : reader.node->Top().Subtree()) known.push_back(node->Name());
  reader.Unknown(where, "node", path, known);
  return nullptr;
}

// An empty path leaves the handle as it was, which also holds for stored text, where ReadPath
// never reads the reference. A node that is not found leaves it alone too, but a node without the
// wanted class sets it to null.
void HandleKind::Read(const Json& json, void* value, Reader& reader) const {
  ObjectRef& ref = *static_cast<ObjectRef*>(value);
  const std::string path = ReadPath(json, reader);
  if (path.empty()) return;
  if (wanted.isRecord || !reader.node) {
    ref = FindResource(json, path, wanted, reader);
  } else if (Node* node = ResolveNode(json, path, reader)) {
    ref = wanted.On(*node);
    if (!ref.WasSet()) reader.Problem(json, fmt::format("\"{}\" has no {}", path, Types::NameOf(*wanted.id)));
  }
}

// The copier gets both references and settles where the copy's one leads, while a template's copy
// simply takes the path.
void HandleKind::Copy(const void* from, void* to, Copier& copier) const {
  copier.CopyReference(*static_cast<const ObjectRef*>(from), *static_cast<ObjectRef*>(to));
}

void TemplateKind::Read(const Json& json, void* value, Reader& reader) const {
  const std::string path = ReadPath(json, reader);
  *static_cast<TemplateRef*>(value) = TemplateRef(path);
  // The game loads a template when it first needs it; only the check looks at once.
  if (!path.empty() && RunState<ResourceStore>().check) FindResource(json, path, wanted, reader);
}

void TemplateKind::Copy(const void* from, void* to, Copier&) const {
  *static_cast<TemplateRef*>(to) = *static_cast<const TemplateRef*>(from);
}

Object* CreateObject(const Json& where, std::string_view name, const Wanted& wanted, Reader& reader) {
  const TypeInfo* type = Types::Find(name);
  if (!type) {
    reader.Unknown(where, "type", name, Types::Names());
    return nullptr;
  }
  // A registered type may have no create function, and then it is reported just like one of the
  // wrong class. A misfit is destroyed here; otherwise the caller takes ownership of the raw
  // pointer.
  std::unique_ptr<Object> object(type->create ? type->create() : nullptr);
  if (object && wanted.accepts(object.get())) return object.release();
  reader.Problem(where, fmt::format("{} cannot be used as a {}", name, Types::NameOf(*wanted.id)));
  return nullptr;
}

// Takes null, "Door" for a Door with default fields, or {"Door": {...}} with its fields. The old
// object goes first, so input that fails leaves the field null.
void OwnedKind::Read(const Json& json, void* value, Reader& reader) const {
  set(value, nullptr);
  if (json.is_null()) return;
  if (!json.is_string() && !(json.is_object() && json.size() == 1))
    return reader.Problem(json, "expected a type's name with its fields under it");
  // Static so that it outlives this call, as a Place pointing at it would need.
  static const Json kNoFields;
  const std::string name = json.is_string() ? json.get<std::string>() : json.begin().key();
  Object* object = CreateObject(json, name, wanted, reader);
  set(value, object);
  if (object) reader.ReadObject(json.is_string() ? kNoFields : json.front(), *object);
}

void OwnedKind::Write(const void* value, Json& json, JsonStyle style) const {
  json = nullptr;
  // An empty field, or an object whose type is not registered, is written as null. The cast to
  // void gives the address of the complete object, which is what its own type's fields are
  // described against.
  if (const Object* object = get(value); object && object->FindType())
    WriteFields(*object->FindType(), dynamic_cast<const void*>(object), json[std::string(object->TypeName())],
                style);
}

void OwnedKind::Copy(const void* from, void* to, Copier& copier) const {
  const Object* original = get(from);
  set(to, original ? copier.CopyObject(*original).release() : nullptr);
}
