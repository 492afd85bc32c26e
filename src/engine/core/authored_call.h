#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/handle.h"

struct OperationInfo;

// One argument of an operation that is called by name. Numbers, flags and texts convert to each other.
struct Argument {
  std::variant<std::monostate, bool, int64_t, double, std::string, ObjectRef> value;

  // A value of any other type gives an empty argument.
  template <class V>
  static Argument From(const V& from) {
    if constexpr (std::is_same_v<V, bool>)
      return {from};
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
      return {static_cast<int64_t>(from)};
    else if constexpr (std::is_floating_point_v<V>)
      return {static_cast<double>(from)};
    else if constexpr (std::is_convertible_v<const V&, std::string_view>)
      return {std::string(from)};
    else if constexpr (requires { ObjectRef(from.Ref()); })
      return {from.Ref()};
    else
      return {};
  }

  template <class V>
  V As() const {
    if constexpr (std::is_same_v<V, bool>)
      return AsInteger() != 0;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
      return static_cast<V>(AsInteger());
    else if constexpr (std::is_floating_point_v<V>)
      return static_cast<V>(AsNumber());
    else if constexpr (std::is_same_v<V, std::string>)
      return AsText();
    else
      return V(dynamic_cast<decltype(V().Get())>(AsObject()));
  }

  int64_t AsInteger() const;
  double AsNumber() const;
  std::string AsText() const;
  Object* AsObject() const;
};

// A call written in a resource: "Open", "Hut/Door.Open" or {Hut/Door.SetActive: true}.
struct AuthoredCall {
  ObjectRef target;
  const OperationInfo* operation = nullptr;
  std::vector<Argument> arguments;

  // `offered` is used when the author gave no arguments. Does nothing once the target is gone.
  void Invoke(std::span<const Argument> offered = {}) const;
};

void InvokeAll(std::vector<AuthoredCall> calls, std::initializer_list<Argument> offered);

// Calls an operation from the target's description. False when it has none of that name.
bool CallOperation(Object& target, std::string_view name, std::span<const Argument> arguments = {});
