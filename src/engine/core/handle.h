#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "engine/core/object.h"

// How anything is remembered beyond a call. It tests as empty from the moment its object is destroyed, and
// using it after that frame throws. T may be only declared where the handle is a member, and may be an
// interface.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Handle(U* object) : ref(dynamic_cast<const Object*>(object)) {}
  template <std::derived_from<T> U>
  Handle(U& object) : Handle(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other)
      : ref(other.Ref()) {}

  explicit operator bool() const { return ref.Find() != nullptr; }
  // Null when empty or destroyed.
  T* Get() const { return Cast(ref.Find()); }
  T* operator->() const { return Cast(&ref.Use()); }
  T& operator*() const { return *operator->(); }
  // Null also when the object is not a U.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(ref.Find());
  }

  const ObjectRef& Ref() const { return ref; }
  ObjectRef& Ref() { return ref; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.ref == b.ref; }
  friend bool operator==(const Handle& handle, std::nullptr_t) { return !handle; }

 private:
  static T* Cast(Object* object) {
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(object);
    else
      return dynamic_cast<T*>(object);
  }

  ObjectRef ref;
};
