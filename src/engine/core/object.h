#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

class Object;
struct TypeInfo;
template <class T>
class Type;

// The untyped heart of a Handle: it can always tell whether its object is still there.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const Object* object);

  // Null once the object has been destroyed.
  Object* Find() const;
  // Still works between Destroy and the end of that frame; throws after it, and when never set.
  Object& Use() const;
  bool WasSet() const { return generation != 0; }
  auto operator<=>(const ObjectRef&) const = default;

 private:
  friend class Object;
  uint32_t slot = 0;
  uint32_t generation = 0;
};

// Anything that a Handle can point at and that can own a subscription: nodes, components, records, commands.
class Object {
 public:
  Object();
  // A copy is a new object: handles to the original do not follow it.
  Object(const Object&) : Object() {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning itself is safe.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  // Unique within a run, and the same from run to run.
  int InstanceId() const { return instanceId; }
  bool IsDestroyed() const { return !self.Find(); }

  // The description of the exact class, or null when it has no REGISTER_TYPE.
  const TypeInfo* FindType() const;
  // The exact class's name without its namespace.
  std::string_view TypeName() const;

 protected:
  void MarkDestroyed();

 private:
  friend class ObjectRef;
  ObjectRef self;
  int instanceId;
  mutable const TypeInfo* type = nullptr;
};
