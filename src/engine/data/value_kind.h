#pragma once

#include "engine/data/json.h"

class Copier;
class Reader;

enum class JsonStyle {
  // Member names match exactly; an absent text or list is written as an empty one.
  Plain,
  // Member names are read in any case; what is absent is written as null.
  Graph,
};

// How the values of one C++ type are read, written and copied.
class ValueKind {
 public:
  virtual ~ValueKind() = default;
  virtual void Read(const Json& json, void* value, Reader& reader) const = 0;
  // What cannot be stored, such as a reference, is written as null.
  virtual void Write(const void* value, Json& json, JsonStyle style) const;
  virtual void Copy(const void* from, void* to, Copier& copier) const = 0;
};

// Defined in engine/data/kinds.h, which lists the types that a field can have.
template <class V>
const ValueKind& KindOf();
