#pragma once

// Everything that a source file needs in order to describe and register a type:
//
//   REGISTER_TYPE(Lantern);
//
//   void Lantern::Describe(Type<Lantern>& type) {
//     type.Field("burnSeconds", &Lantern::burnSeconds).Field("flame", &Lantern::flame);
//     type.Operation("Light", &Lantern::Light);
//   }
//
// A class that adds nothing to its base needs no Describe. One that does, and whose base is not simply
// Component, starts with type.Base<ItsBase>().

#include <bit>

#include "engine/data/kinds.h"
#include "engine/data/reader.h"
#include "engine/data/type_info.h"

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info(info) {}

  template <class B>
  Type& Base() {
    info.base = &TypeOf<B>();
    info.toBase = [](void* value) -> void* { return static_cast<B*>(static_cast<T*>(value)); };
    return *this;
  }

  // Only fields are loaded, copied and written as JSON, in the order given here.
  template <class V, class Owner>
  Type& Field(std::string_view name, V Owner::*member) {
    const auto address = [](void* owner, std::ptrdiff_t bits) -> void* {
      return &(static_cast<T*>(owner)->*std::bit_cast<V Owner::*>(bits));
    };
    info.fields.push_back({name, &KindOf<V>, address, std::bit_cast<std::ptrdiff_t>(member)});
    return *this;
  }

  // The last field holds names of this category, which the cook then checks.
  Type& Names(std::string_view category) {
    info.fields.back().category = category;
    return *this;
  }

  // An author who gives a single value or a list in place of the fields means this field.
  Type& Shorthand(std::string_view field) {
    info.shorthand = field;
    return *this;
  }

  // Parameters may be flags, numbers, enumerations, std::string or handles.
  template <class Result, class Owner, class... Params>
  Type& Operation(std::string_view name, Result (Owner::*method)(Params...)) {
    return AddOperation<Params...>(name, method);
  }
  template <class Result, class Owner, class... Params>
  Type& Operation(std::string_view name, Result (Owner::*method)(Params...) const) {
    return AddOperation<Params...>(name, method);
  }
  template <class Result, class... Params>
  Type& Operation(std::string_view name, Result (*function)(Params...)) {
    return AddOperation<Params...>(name, [function](T&, auto... arguments) { function(arguments...); });
  }

  // Each hook is a member function, or a function that takes the value first. A base's hooks run as well.

  // (): after loading or copying, and before any wake step. An Object's references are complete by then.
  template <class F>
  Type& AfterLoad(F hook) {
    info.afterLoad = [hook](void* value) { std::invoke(hook, *static_cast<T*>(value)); };
    return *this;
  }
  // (Checker&): an Object's own rules, run by the cook alone.
  template <class F>
  Type& Check(F hook) {
    info.check = [hook](void* value, Checker& check) { std::invoke(hook, *static_cast<T*>(value), check); };
    return *this;
  }
  // (const Json&, Reader&): fills the fields from a form of this exact type's own.
  template <class F>
  Type& Reads(F hook) {
    info.read = [hook](void* value, const Json& json, Reader& reader) {
      std::invoke(hook, *static_cast<T*>(value), json, reader);
    };
    return *this;
  }

 private:
  template <class V>
  using Held =
      std::conditional_t<std::is_same_v<std::decay_t<V>, std::string_view>, std::string, std::decay_t<V>>;

  template <class V>
  static Argument ReadArgument(const Json& json, Reader& reader) {
    V value{};
    reader.Read(json, value);
    return Argument::From(value);
  }

  template <class... Params, class F>
  Type& AddOperation(std::string_view name, F function) {
    const auto invoke = [function](Object& target, [[maybe_unused]] std::span<const Argument> arguments) {
      [&]<size_t... I>(std::index_sequence<I...>) {
        std::invoke(function, static_cast<T&>(target), arguments[I].template As<Held<Params>>()...);
      }
      (std::index_sequence_for<Params...>());
    };
    info.operations.push_back({name, {&ReadArgument<Held<Params>>...}, invoke});
    return *this;
  }

  TypeInfo& info;
};

namespace detail {

template <class T>
T* DescribedBy(void (*)(Type<T>&));

template <class Step>
concept Inherited = std::is_same_v<Step, void (Component::*)()>;

template <class T>
TypeInfo BuildTypeInfo() {
  TypeInfo info;
  info.name = Types::NameOf(typeid(T));
  Type<T> type(info);
  if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
    info.create = []() -> Object* { return new T(); };
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
    type.template Base<Component>();
    // An override that is private cannot be named here, which also counts as an override.
    info.overridesStep = {!requires {requires Inherited<decltype(&T::OnFixedStep)>;
  }
  , !requires { requires Inherited<decltype(&T::OnUpdate)>; }
  , !requires { requires Inherited<decltype(&T::OnAfterUpdate)>; }
};
}  // namespace detail
if constexpr (Described<T>) {
  using Describer = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
  if constexpr (std::is_same_v<Describer, T>)
    T::Describe(type);
  else
    type.template Base<Describer>();
}
return info;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = detail::BuildTypeInfo<T>();
  return info;
}

#define REGISTERED_AT(line) registeredAt##line
#define REGISTERED_NAME(line) REGISTERED_AT(line)

// Lets resources name the class, and lets it be copied. Every concrete component and record needs it.
#define REGISTER_TYPE(Class)                                        \
  [[maybe_unused]] static const bool REGISTERED_NAME(__COUNTER__) = \
      ::Types::Register(typeid(Class), &::TypeOf<Class>)
