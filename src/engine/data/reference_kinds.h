#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/data/value_kind.h"

class Node;
class Record;

// The class that a reference must lead to.
struct Wanted {
  template <class T>
  static Wanted Of() {
    return {&typeid(T), [](Object* object) { return dynamic_cast<T*>(object) != nullptr; },
            std::is_base_of_v<Record, T>};
  }
  // The node itself or its first component that fits; null when nothing does.
  Object* On(Node& node) const;

  const std::type_info* id;
  bool (*accepts)(Object*);
  bool isRecord;
};

// Follows an authored reference. "." and ".." step as in file paths; a plain first name means the nearest
// node called that: below `from`, then in ever wider circles around it.
Node* ResolveNode(Node& from, std::string_view path);
// The same from the node being read, reporting a miss.
Node* ResolveNode(const Json& where, std::string_view path, Reader& reader);

class HandleKind : public ValueKind {
 public:
  explicit HandleKind(Wanted wanted) : wanted(wanted) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  Wanted wanted;
};

class TemplateKind : public ValueKind {
 public:
  explicit TemplateKind(Wanted wanted) : wanted(wanted) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  Wanted wanted;
};

class OwnedKind : public ValueKind {
 public:
  OwnedKind(Wanted wanted, Object* (*get)(const void*), void (*set)(void*, Object*))
      : wanted(wanted), get(get), set(set) {}
  void Read(const Json& json, void* value, Reader& reader) const override;
  void Write(const void* value, Json& json, JsonStyle style) const override;
  void Copy(const void* from, void* to, Copier& copier) const override;

 private:
  Wanted wanted;
  Object* (*get)(const void*);
  void (*set)(void*, Object*);
};

// An event's authored calls.
const ValueKind& EventKind();

// A new object of the registered class of that name, or null after reporting why not.
Object* CreateObject(const Json& where, std::string_view name, const Wanted& wanted, Reader& reader);
