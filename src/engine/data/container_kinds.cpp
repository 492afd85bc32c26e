/*
 * Reads, writes and copies structs, enums, lists, maps and optionals through untyped addresses. A
 * container first sizes its destination, then passes the address of each element to that element's
 * own kind, so nested types are handled by recursion. Problems go to the Reader, and a list, map
 * or enum refused for its own shape keeps its earlier value.
 */
#include "engine/data/container_kinds.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/data/copier.h"
#include "engine/data/enum_info.h"
#include "engine/data/reader.h"
#include "engine/data/type_info.h"

// The default for kinds with no written form. CallKind defines no Write, so authored calls come
// out as null.
void ValueKind::Write(const void*, Json& json, JsonStyle) const { json = nullptr; }

void StructKind::Read(const Json& json, void* value, Reader& reader) const {
  reader.ReadValue(json, type(), value);
  // Runs after the fields are filled, here and in Copy, so that it sees the finished value.
  type().RunAfterLoad(value);
}

void StructKind::Write(const void* value, Json& json, JsonStyle style) const {
  WriteFields(type(), value, json, style);
}

void StructKind::Copy(const void* from, void* to, Copier& copier) const {
  copier.CopyFields(type(), from, to);
  type().RunAfterLoad(to);
}

void WriteFields(const TypeInfo& type, const void* value, Json& json, JsonStyle style) {
  // Makes a type without fields write {} and not null.
  json = Json::object();
  type.ForEachField(const_cast<void*>(value), [&](const FieldInfo& field, const void* address) {
    field.kind().Write(address, json[std::string(field.name)], style);
  });
}

void EnumKind::Read(const Json& json, void* value, Reader& reader) const {
  // Null leaves the current value alone, whereas an empty list sets 0.
  if (json.is_null()) return;
  int64_t combined = 0;
  // A single value iterates once as itself, and a list combines its members: choices worth 1 and 4
  // give 5. Nothing is stored until every member has been accepted.
  for (const Json& member : json) {
    if (member.is_number_integer()) {
      combined |= member.get<int64_t>();
      continue;
    }
    if (!names || !member.is_string()) return reader.Problem(member, "expected a choice's name or number");
    const auto& name = member.get_ref<const std::string&>();
    const auto found = names->Find(name);
    if (!found) return reader.Unknown(member, "choice", name, names->names);
    combined |= *found;
  }
  set(value, combined);
}

void EnumKind::Write(const void* value, Json& json, JsonStyle) const { json = get(value); }

void EnumKind::Copy(const void* from, void* to, Copier&) const { set(to, get(from)); }

void ListKind::Read(const Json& json, void* value, Reader& reader) const {
  // Null has size 0, so it empties the list.
  if (json.is_array() || json.is_null()) {
    list.reset(value, json.size());
    for (size_t i = 0; i < json.size(); ++i) element().Read(json[i], list.at(value, i), reader);
  } else if (reader.IsAuthored()) {
    // In authored data a lone value stands for a list of one: 12 reads like [12].
    list.reset(value, 1);
    element().Read(json, list.at(value, 0), reader);
  } else {
    reader.Problem(json, "expected a list");
  }
}

void ListKind::Write(const void* value, Json& json, JsonStyle style) const {
  json = Json::array();
  for (size_t i = 0; i < list.size(value); ++i)
    element().Write(list.at(value, i), json.emplace_back(), style);
}

void ListKind::Copy(const void* from, void* to, Copier& copier) const {
  list.reset(to, list.size(from));
  for (size_t i = 0; i < list.size(from); ++i) element().Copy(list.at(from, i), list.at(to, i), copier);
}

void MapKind::Read(const Json& json, void* value, Reader& reader) const {
  if (!json.is_object() && !json.is_null()) return reader.Problem(json, "expected a map");
  list.reset(entries(value), json.size());
  size_t index = 0;
  for (auto member = json.begin(); member != json.end(); ++member) {
    void* entry = list.at(entries(value), index++);
    // JSON keys are always texts, but a key type may want the number back.
    const std::string& name = member.key();
    // A key counts as a number only if the number prints back the same: "42" becomes 42, but "007"
    // parses as 7 and stays text. With no digits, or on overflow, this 0 remains and differs from
    // the key, so "red" stays text too.
    int64_t number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    key.kind().Read(std::to_string(number) == name ? Json(number) : Json(name), key.in(entry), reader);
    mapped.kind().Read(*member, mapped.in(entry), reader);
  }
}

void MapKind::Write(const void* value, Json& json, JsonStyle style) const {
  json = Json::object();
  const void* all = entries(const_cast<void*>(value));
  for (size_t i = 0; i < list.size(all); ++i) {
    Json name;
    key.kind().Write(key.in(list.at(all, i)), name, style);
    // Dumping a text key would put quotes round it, so only other keys are dumped: 42 becomes
    // "42", which Read turns back into a number.
    Json& member = json[name.is_string() ? name.get<std::string>() : name.dump()];
    mapped.kind().Write(mapped.in(list.at(all, i)), member, style);
  }
}

void MapKind::Copy(const void* from, void* to, Copier& copier) const {
  const void* source = entries(const_cast<void*>(from));
  list.reset(entries(to), list.size(source));
  // Entry i of the source fills entry i of the copy, with key and value each going through its own
  // kind.
  for (size_t i = 0; i < list.size(source); ++i)
    for (const Half& half : {key, mapped})
      half.kind().Copy(half.in(list.at(source, i)), half.in(list.at(entries(to), i)), copier);
}

void OptionalKind::Read(const Json& json, void* value, Reader& reader) const {
  // Comes before get, which gives null for an empty optional and so has no address to read into.
  reset(value, !json.is_null());
  if (!json.is_null()) inner().Read(json, get(value), reader);
}

// An absent value is written as null, which Read takes as absent again; the Plain style writes the
// parsed plainAbsent instead.
void OptionalKind::Write(const void* value, Json& json, JsonStyle style) const {
  if (const void* held = get(const_cast<void*>(value)))
    inner().Write(held, json, style);
  else
    json = style == JsonStyle::Plain ? Json::parse(plainAbsent) : Json();
}

void OptionalKind::Copy(const void* from, void* to, Copier& copier) const {
  const void* held = get(const_cast<void*>(from));
  reset(to, held != nullptr);
  if (held) inner().Copy(held, get(to), copier);
}
