/*
 * Lets structs, enumerations, lists, maps and optionals be read, written and copied through
 * untyped pointers. The templates that build these kinds pass in small functions that know the
 * real type, and the classes keep only those functions. Inner kinds are held as getters, so
 * building a list's kind does not build its element's kind. No kind holds a value, so one instance
 * serves a whole type.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/data/value_kind.h"

// The work of kinds.h, kept out of templates so that describing a type compiles quickly.

struct EnumInfo;
struct TypeInfo;
using KindGetter = const ValueKind& (*)();

class StructKind : public ValueKind {
 public:
  explicit StructKind(const TypeInfo& (*type)()) : type(type) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Write(const void* value, Json& json, JsonStyle style) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  const TypeInfo& (*type)();
};

void WriteFields(const TypeInfo& type, const void* value, Json& json, JsonStyle style);

class EnumKind : public ValueKind {
 public:
  EnumKind(const EnumInfo* names, int64_t (*get)(const void*), void (*set)(void*, int64_t))
      : names(names), get(get), set(set) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Write(const void* value, Json& json, JsonStyle style) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  // Null when the enumeration has no DescribeEnum.
  const EnumInfo* names;
  int64_t (*get)(const void*);
  void (*set)(void*, int64_t);
};

struct SequenceOps {
  template <class List>
  static SequenceOps Of() {
    return {[](const void* list) { return static_cast<const List*>(list)->size(); },
            [](void* list, size_t count) { *static_cast<List*>(list) = List(count); },
            [](const void* list, size_t index) -> void* {
              // The list comes in as const, yet the address is writable, so write through it only
              // if the list itself is not const. The index is not checked and must be below the
              // size.
              return const_cast<List*>(static_cast<const List*>(list))->data() + index;
            }};
  }

  size_t (*size)(const void*);
  // Replaces the whole list with count fresh elements, so addresses taken earlier with at no
  // longer hold.
  void (*reset)(void*, size_t count);
  void* (*at)(const void*, size_t index);
};

class ListKind : public ValueKind {
 public:
  ListKind(SequenceOps list, KindGetter element) : list(list), element(element) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Write(const void* value, Json& json, JsonStyle style) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  SequenceOps list;
  KindGetter element;
};

class MapKind : public ValueKind {
 public:
  struct Half {
    KindGetter kind;
    void* (*in)(void* entry);
  };

  MapKind(SequenceOps list, void* (*entries)(void*), Half key, Half mapped)
      : list(list), entries(entries), key(key), mapped(mapped) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Write(const void* value, Json& json, JsonStyle style) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  SequenceOps list;
  // Gives the entry list inside the map, which is what the functions in list work on.
  void* (*entries)(void*);
  Half key, mapped;
};

class OptionalKind : public ValueKind {
 public:
  OptionalKind(KindGetter inner, void* (*get)(void*), void (*reset)(void*, bool present),
               const char* plainAbsent)
      : inner(inner), get(get), reset(reset), plainAbsent(plainAbsent) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Write(const void* value, Json& json, JsonStyle style) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  KindGetter inner;
  void* (*get)(void*);
  // Drops the held value first, so with present true the value starts from its default even if one
  // was there.
  void (*reset)(void*, bool present);
  // JSON text: "" for a string, [] for other types with a begin, null for the rest.
  const char* plainAbsent;
};
