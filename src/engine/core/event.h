#pragma once

#include <vector>

#include "engine/core/authored_call.h"
#include "engine/core/callback.h"
#include "engine/core/guard.h"

// The entries that a template wrote for an event. Unlike listeners, they are copied with their component.
struct AuthoredEntries {
  std::vector<AuthoredCall> authored;
};

template <class Signature>
class EventOf;

// An ordered list of listeners. It may be changed, or even destroyed, while it is being raised: a listener
// added meanwhile waits for the next time, and one removed meanwhile is not called. A subscription ends with
// its owner.
template <class Result, class... Args>
class EventOf<Result(Args...)> : public AuthoredEntries {
 public:
  using Listener = Callback<Result(Args...)>;

  void Add(Listener listener) {
    auto next = Without([](const Listener&) { return false; });
    next->push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
    entries = std::move(next);
  }
  template <class Owner, class F>
  void Add(Owner* owner, F function) {
    Add(Listener(owner, std::move(function)));
  }

  // Removes every subscription of that listener.
  void Remove(const Listener& listener) {
    entries = Without([&](const Listener& other) { return other == listener; });
  }
  template <class Owner, class F>
  void Remove(Owner* owner, F method) {
    Remove(Listener(owner, method));
  }
  void RemoveAllOf(const Object* owner) {
    const void* target = dynamic_cast<const void*>(owner);
    entries = Without([&](const Listener& other) { return other.Target() == target; });
  }
  // Authored entries stay.
  void Clear() {
    entries = Without([](const Listener&) { return true; });
  }

  bool HasListeners() const {
    bool any = !authored.empty();
    ForEach([&](const Listener&) { any = true; });
    return any;
  }

  // Authored entries first, then the listeners.
  void Raise(Args... args) const {
    const auto held = entries;
    if (!authored.empty()) InvokeAll(authored, {Argument::From(args)...});
    Walk(held, [&](const Listener& listener) { listener(args...); });
  }

  // Hands over the listeners one by one, so that each one's result can feed the next.
  template <class Visit>
  void ForEach(Visit&& visit) const {
    const auto held = entries;
    Walk(held, visit);
  }

 private:
  struct Entry {
    Listener listener;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  template <class Visit>
  static void Walk(const std::shared_ptr<const Entries>& held, Visit&& visit) {
    if (!held) return;
    for (const auto& entry : *held)
      if (!entry->removed && entry->listener) Guarded("a listener", nullptr, [&] { visit(entry->listener); });
  }

  // A change makes a new list, so raising needs no copy. Listeners whose owners are gone drop out here.
  template <class Unwanted>
  std::shared_ptr<Entries> Without(Unwanted unwanted) {
    auto next = std::make_shared<Entries>();
    if (!entries) return next;
    for (const auto& entry : *entries) {
      entry->removed = entry->removed || !entry->listener || unwanted(entry->listener);
      if (!entry->removed) next->push_back(entry);
    }
    return next;
  }

  std::shared_ptr<const Entries> entries;
};

template <class... Args>
using Event = EventOf<void(Args...)>;

extern template class EventOf<void()>;
