#pragma once

// The types that a described field can have. To add one, give it a Describe, or a ReadFrom (it is then copied
// by assignment, and written by its WriteTo if it has one), or a KindFor overload in its own namespace.

#include <optional>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/ordered_map.h"
#include "engine/data/container_kinds.h"
#include "engine/data/enum_info.h"
#include "engine/data/reference_kinds.h"
#include "engine/data/resources.h"

class DateTime;
struct Guid;

template <class T>
const TypeInfo& TypeOf();

const ValueKind& KindFor(bool*);
const ValueKind& KindFor(int32_t*);
const ValueKind& KindFor(uint32_t*);
const ValueKind& KindFor(int64_t*);
const ValueKind& KindFor(uint64_t*);
const ValueKind& KindFor(float*);
const ValueKind& KindFor(double*);
const ValueKind& KindFor(std::string*);
const ValueKind& KindFor(std::vector<bool>*);
const ValueKind& KindFor(DateTime*);
const ValueKind& KindFor(Guid*);
// Free-form JSON, kept as it is.
const ValueKind& KindFor(Json*);
// Vectors are authored as lists, whose missing numbers keep their defaults, or as one number for every axis.
const ValueKind& KindFor(Vec2*);
const ValueKind& KindFor(Vec3*);
const ValueKind& KindFor(Vec4*);
// Degrees about z, or a list of Euler angles.
const ValueKind& KindFor(Quat*);
const ValueKind& KindFor(Color*);
const ValueKind& KindFor(Rect*);
const ValueKind& KindFor(AuthoredCall*);

template <class V>
concept Described = requires {
  &V::Describe;
};

template <class V>
concept SelfReading = requires(V value, const Json& json, Reader& reader) {
  value.ReadFrom(json, reader);
};

template <Described V>
const ValueKind& KindFor(V*) {
  static const StructKind kind(&TypeOf<V>);
  return kind;
}

template <SelfReading V>
const ValueKind& KindFor(V*) {
  static const struct : ValueKind {
    void Read(const Json& json, void* value, Reader& reader) const override {
      static_cast<V*>(value)->ReadFrom(json, reader);
    }
    void Write(const void* value, Json& json, JsonStyle) const override {
      if constexpr (requires(const V v) { v.WriteTo(json); }) static_cast<const V*>(value)->WriteTo(json);
    }
    void Copy(const void* from, void* to, Copier&) const override {
      *static_cast<V*>(to) = *static_cast<const V*>(from);
    }
  } kind;
  return kind;
}

// A name, a number, or a list of names for flags.
template <class E>
requires std::is_enum_v<E>
const ValueKind& KindFor(E*) {
  const EnumInfo* names = nullptr;
  if constexpr (requires { DescribeEnum(E{}); }) names = &DescribeEnum(E{});
  static const EnumKind kind(
      names, [](const void* value) { return static_cast<int64_t>(*static_cast<const E*>(value)); },
      [](void* value, int64_t number) { *static_cast<E*>(value) = static_cast<E>(number); });
  return kind;
}

// A list of one may be authored without its brackets.
template <class E>
const ValueKind& KindFor(std::vector<E>*) {
  static const ListKind kind(SequenceOps::Of<std::vector<E>>(), &KindOf<E>);
  return kind;
}

template <class K, class V>
const ValueKind& KindFor(OrderedMap<K, V>*) {
  using Entry = std::pair<K, V>;
  static const MapKind kind(
      SequenceOps::Of<std::vector<Entry>>(),
      [](void* map) -> void* { return &static_cast<OrderedMap<K, V>*>(map)->Entries(); },
      {&KindOf<K>, [](void* entry) -> void* { return &static_cast<Entry*>(entry)->first; }},
      {&KindOf<V>, [](void* entry) -> void* { return &static_cast<Entry*>(entry)->second; }});
  return kind;
}

template <class V>
const ValueKind& KindFor(std::optional<V>*) {
  using Optional = std::optional<V>;
  static const OptionalKind kind(
      &KindOf<V>,
      [](void* optional) -> void* {
        auto& held = *static_cast<Optional*>(optional);
        return held ? &*held : nullptr;
      },
      [](void* optional, bool present) {
        auto& held = *static_cast<Optional*>(optional);
        held.reset();
        if (present) held.emplace();
      },
      requires(V value) { value.begin(); } ? (std::is_same_v<V, std::string> ? "\"\"" : "[]") : "null");
  return kind;
}

// An owned object of any registered class derived from T, authored as {ClassName: {fields}}.
template <std::derived_from<Object> T>
const ValueKind& KindFor(std::unique_ptr<T>*) {
  static const OwnedKind kind(
      Wanted::Of<T>(),
      [](const void* owner) -> Object* { return static_cast<const std::unique_ptr<T>*>(owner)->get(); },
      [](void* owner, Object* object) {
        static_cast<std::unique_ptr<T>*>(owner)->reset(static_cast<T*>(object));
      });
  return kind;
}

// A record by its resource path; a node or component of the same template by name or relative path.
template <class T>
const ValueKind& KindFor(Handle<T>*) {
  static const HandleKind kind(Wanted::Of<T>());
  return kind;
}

template <class T>
const ValueKind& KindFor(Template<T>*) {
  static const TemplateKind kind(Wanted::Of<T>());
  return kind;
}

template <class Signature>
const ValueKind& KindFor(EventOf<Signature>*) {
  return EventKind();
}

template <class V>
const ValueKind& KindOf() {
  return KindFor(static_cast<V*>(nullptr));
}
