#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/core/object.h"

template <class Signature>
class Callback;

// Something to call later, with an identity and perhaps an owner.
//
//   {this, &Shop::Refresh}    equal to any other callback of that object and method
//   {this, [this] { ... }}    equal to its own copies
//
// Once an owner that is an Object is destroyed, the callback tests as empty. Calling an empty one does
// nothing. The callable may ignore the arguments by taking none.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
      Callback(F function) {
    if constexpr (std::is_constructible_v<bool, F> && !std::is_empty_v<F>)
      if (!static_cast<bool>(function)) return;
    if constexpr (std::is_pointer_v<F>) std::memcpy(method.data(), &function, sizeof function);
    Hold(std::move(function));
  }

  template <class Owner, class F>
  Callback(Owner* owner, F function) : target(owner) {
    if constexpr (std::is_polymorphic_v<Owner>) {
      target = dynamic_cast<const void*>(owner);
      ownerRef = dynamic_cast<const Object*>(owner);
    }
    if constexpr (std::is_member_function_pointer_v<F>) {
      std::memcpy(method.data(), &function, sizeof function);
      Hold([owner, function](Args... args) {
        if constexpr (std::is_invocable_v<F, Owner*, Args...>)
          return (owner->*function)(std::forward<Args>(args)...);
        else
          return (owner->*function)();
      });
    } else {
      Hold(std::move(function));
    }
  }

  explicit operator bool() const { return call && (!ownerRef.WasSet() || ownerRef.Find()); }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    // The call may well replace or clear this very callback.
    const auto held = call;
    return (*held)(std::forward<Args>(args)...);
  }

  bool operator==(const Callback& other) const {
    if (method == Method{}) return call == other.call;
    return method == other.method && target == other.target && ownerRef == other.ownerRef;
  }

  // The address of the whole object that was given as the owner.
  const void* Target() const { return target; }

 private:
  using Function = std::function<Result(Args...)>;
  using Method = std::array<void*, 2>;

  template <class F>
  void Hold(F function) {
    if constexpr (std::is_invocable_v<F&, Args...>)
      call = std::make_shared<Function>(std::move(function));
    else
      call = std::make_shared<Function>([function](Args...) mutable { return function(); });
  }

  std::shared_ptr<Function> call;
  const void* target = nullptr;
  ObjectRef ownerRef;
  Method method{};
};

using Action = Callback<void()>;

extern template class Callback<void()>;
