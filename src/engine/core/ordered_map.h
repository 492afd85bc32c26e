/*
 * Stores pairs in one vector, so iterating gives them in insertion order. The index operator adds
 * a missing key at the end, whereas Find and Contains leave the map alone. Adding or removing an
 * entry can invalidate pointers and references to values.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order they were added. Lookup is a scan.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  // Duplicate keys are kept: Find then sees the first, and Remove erases them all.
  OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

  template <class K>
  const Value* Find(const K& key) const {
    for (const Entry& entry : entries)
      if (entry.first == key) return &entry.second;
    return nullptr;
  }
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K>
  bool Contains(const K& key) const {
    return Find(key) != nullptr;
  }
  // The key must not live in this map, because erasing shifts entries while later ones are still
  // compared with it.
  template <class K>
  bool Remove(const K& key) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  // A new value is value-initialised, so an int starts at 0; Scenes tells a newly loaded scene by
  // that.
  Value& operator[](const Key& key) {
    if (Value* found = Find(key)) return *found;
    return entries.emplace_back(key, Value{}).second;
  }

  std::vector<Entry>& Entries() { return entries; }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }

 private:
  std::vector<Entry> entries;
};
